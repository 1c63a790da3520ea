// The chart of the tiles for the level author's guide (docs/tiles.png): every tile kind in a
// line of its shape, its four rotations side by side, each drawn whole with its name below it
// and its edges beside it: a bar on each side, bright where the tile shows rock at that half of
// its edge (upper, lower), dark where it is open. Neighbours join where their edges meet alike.
#include <string>

#include "generator/TileShapes.h"
#include "glyphs.h"
#include "layout.h"
#include "pictures.h"
#include "tile_types.h"

namespace asset_gen {

namespace {

constexpr Rgb kBackground{20, 18, 43};
constexpr Rgb kCell{44, 38, 88};  // the open cave behind a tile
constexpr Rgb kRock{255, 179, 71};
constexpr Rgb kOpen{70, 64, 120};
constexpr Rgb kName{236, 232, 250};
constexpr Rgb kHeading{150, 214, 230};

constexpr int kMargin = 16;
constexpr int kAdvance = 7;                // close-set names: one glyph every 7 pixels
constexpr int kBar = 5;                    // an edge's bar, wide
constexpr int kBarGap = 3;                 // between a bar and the tile
constexpr int kNameLine = kGlyphSize + 4;  // below the tile
constexpr int kEntryWidth = 2 * (kBar + kBarGap) + kTileSide + 72;  // room for the longest name
constexpr int kEntryHeight = kTileSide + kNameLine + 14;
constexpr int kHeadingHeight = 2 * kGlyphSize + 12;

// One edge's two halves, from the tile's top at y.
void drawEdge(Canvas& chart, int x, int y, generator::EdgeRock rock) {
    const int half = kTileSide / 2;
    chart.fillRect(x, y, kBar, half - 1, (rock & generator::kUpperRock) != 0 ? kRock : kOpen);
    chart.fillRect(x, y + half + 1, kBar, half - 1,
                   (rock & generator::kLowerRock) != 0 ? kRock : kOpen);
}

void drawEntry(Canvas& chart, int left, int top, int value, const std::string& name) {
    const int tileX = left + (kEntryWidth - kTileSide) / 2;
    chart.fillRect(tileX, top, kTileSide, kTileSide, kCell);
    if (value != 0) {
        const int shape = (value - 1) / kRotations;
        const int rotation = (value - 1) % kRotations;
        const Canvas sheet = drawTileSheet(static_cast<Shape>(shape), rotation);
        const FrameRect frame = tileFrame(0);
        for (int y = 0; y < frame.h; ++y) {
            for (int x = 0; x < frame.w; ++x) {
                const Rgb p = sheet.get(frame.x + x, frame.y + y);
                if (p != kMagenta) {
                    chart.set(tileX + x, top + y, p);
                }
            }
        }
    }
    const auto type = static_cast<::TileType>(value);
    drawEdge(chart, tileX - kBarGap - kBar, top, generator::leftEdge(type));
    drawEdge(chart, tileX + kTileSide + kBarGap, top, generator::rightEdge(type));
    const int nameWidth = setTextWidth(name, 1, kAdvance);
    drawSetText(chart, tileX + (kTileSide - nameWidth) / 2, top + kTileSide + 4, name, 1, kAdvance,
                kName);
}

}  // namespace

Canvas drawTileChart() {
    const int lines = 1 + kShapes;
    Canvas chart(2 * kMargin + kRotations * kEntryWidth,
                 2 * kMargin + kHeadingHeight + lines * kEntryHeight, kBackground);
    drawSetText(chart, kMargin, kMargin,
                "Every tile, its name below it and its edges beside it:", 1, kAdvance, kHeading);
    drawSetText(chart, kMargin, kMargin + kGlyphSize + 2,
                "a bar is bright where that half of the side is rock, dark where it is open", 1,
                kAdvance, kHeading);
    const std::vector<TileType>& types = tileTypes();
    for (const TileType& type : types) {
        const int line = type.value == 0 ? 0 : 1 + (type.value - 1) / kRotations;
        const int column = type.value == 0 ? 0 : (type.value - 1) % kRotations;
        drawEntry(chart, kMargin + column * kEntryWidth,
                  kMargin + kHeadingHeight + line * kEntryHeight, type.value, type.name);
    }
    return chart;
}

}  // namespace asset_gen
