/*
 * Lays out and draws the tile palette panel. placeOf maps a tile type to a half, a line and a
 * rotation column. swatchesLeft and lineTop turn those into pixel offsets, and paletteSwatches
 * builds each type's box from the panel's corner. swatchAt and drawPalette both rebuild the
 * swatches from that corner, so hit-testing and drawing share one layout. drawPalette fills and
 * frames the panel, prints headings and names, blits each swatch and frames the brush or the
 * pointed swatch.
 */
#include "editor/Palette.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/Colours.h"
#include "world/Playfield.h"

namespace editor {

namespace {

constexpr int32_t kGlyph = 9;                    // the game's fonts' glyphs, a side
constexpr int32_t kPitch = kSwatchSide + 2;      // from one swatch to the next
constexpr int32_t kPadding = 8;                  // inside the panel's edge
constexpr int32_t kNameWidth = 14 * kGlyph + 6;  // "slope_moderate" and a gap
constexpr int32_t kHeadings = kGlyph + 3;        // the rotations' line above the swatches
// A half is its name column plus four swatches, without the gap after the last: 132 + 136 - 2 =
// 266.
constexpr int32_t kHalfWidth = kNameWidth + 4 * kPitch - 2;
constexpr int32_t kHalfGap = 16;
constexpr int32_t kLines = 5;  // a half's lines
constexpr int32_t kPanelWidth = 2 * kPadding + 2 * kHalfWidth + kHalfGap;
// With these numbers the panel is 564 by 196 pixels.
constexpr int32_t kPanelHeight = 2 * kPadding + kHeadings + kLines * kPitch - 2;
constexpr int32_t kShapesOnTheLeft = 4;  // below the empty tile's line

constexpr const char* kRotations[] = {"0", "90", "180", "270"};

// The half (0 left, 1 right) and the line in it of a type's shape, and its rotation.
struct Place {
    int32_t half;
    int32_t line;
    int32_t rotation;
};

Place placeOf(int32_t type) {
    if (type == EMPTY) {
        return {0, 0, 0};
    }
    const int32_t shape = (type - 1) / 4;
    const int32_t rotation = (type - 1) % 4;
    return shape < kShapesOnTheLeft ? Place{0, 1 + shape, rotation}
                                    : Place{1, shape - kShapesOnTheLeft, rotation};
}

// The left edge of a half's swatches, from the panel's left edge.
int32_t swatchesLeft(int32_t half) {
    // Half 0's swatches start 140 pixels in, and half 1's start at 8 + 282 + 132 = 422.
    return kPadding + half * (kHalfWidth + kHalfGap) + kNameWidth;
}

int32_t lineTop(int32_t line) {
    return kPadding + kHeadings + line * kPitch;
}

bool holds(const Rect& box, int32_t x, int32_t y) {
    return x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
}

// A frame `thickness` pixels wide just outside the box.
void frame(Canvas& canvas, const Rect& box, int32_t thickness, Colour colour) {
    const int32_t x = box.x - thickness;
    const int32_t y = box.y - thickness;
    const int32_t w = box.w + 2 * thickness;
    const int32_t h = box.h + 2 * thickness;
    const Canvas::Pixel pixel = canvas.pixelOf(colour);
    canvas.fillBox(x, y, w, thickness, pixel);
    canvas.fillBox(x, y + h - thickness, w, thickness, pixel);
    canvas.fillBox(x, y, thickness, h, pixel);
    canvas.fillBox(x + w - thickness, y, thickness, h, pixel);
}

}  // namespace

Rect palettePanel(At corner) {
    return Rect{corner.x, corner.y, kPanelWidth, kPanelHeight};
}

At paletteCornerFor(int32_t x, int32_t y) {
    // Centres the panel on the pointer, then clamps it: at x = 10, 10 - 282 becomes 0. std::clamp
    // needs its low bound no greater than its high one, so the screen must be big enough to hold
    // the panel.
    return At{
        std::clamp(x - kPanelWidth / 2, 0, playfield::kScreenWidth - kPanelWidth),
        std::clamp(y - kPanelHeight / 2, kPaletteTop, playfield::kScreenHeight - kPanelHeight)};
}

std::array<Swatch, kTileTypeCount> paletteSwatches(At corner) {
    std::array<Swatch, kTileTypeCount> swatches;
    for (int32_t type = 0; type < kTileTypeCount; ++type) {
        const Place place = placeOf(type);
        Swatch& swatch = swatches[static_cast<size_t>(type)];
        swatch.type = static_cast<TileType>(type);
        swatch.box = Rect{corner.x + swatchesLeft(place.half) + place.rotation * kPitch,
                          corner.y + lineTop(place.line), kSwatchSide, kSwatchSide};
    }
    return swatches;
}

bool onPalette(At corner, int32_t x, int32_t y) {
    return holds(palettePanel(corner), x, y);
}

int32_t swatchAt(At corner, int32_t x, int32_t y) {
    // Returns the first swatch whose box holds the point; names, headings and the 2-pixel gaps
    // give -1.
    for (const Swatch& swatch : paletteSwatches(corner)) {
        if (holds(swatch.box, x, y)) {
            return swatch.type;
        }
    }
    return -1;
}

std::string shapeName(TileType type) {
    const std::string name = tileTypeName(type);
    // rfind gives npos for a name without an underscore, and substr then keeps the whole name.
    return type == EMPTY ? name : name.substr(0, name.rfind('_'));
}

void drawPalette(Canvas& canvas, At corner, int32_t pictureSlot, TileType brush, int32_t pointerX,
                 int32_t pointerY) {
    const Rect panel = palettePanel(corner);
    canvas.fillBox(panel.x, panel.y, panel.w, panel.h, colours::kShade);
    // The box is inset by 2 and the 2-pixel frame goes outside it, so the edge covers the panel's
    // outermost 2 pixels.
    frame(canvas, Rect{panel.x + 2, panel.y + 2, panel.w - 4, panel.h - 4}, 2,
          colours::kPaletteEdge);
    const int32_t g = canvas.glyphWidth();
    for (int32_t half = 0; half < 2; ++half) {
        for (int32_t rotation = 0; rotation < 4; ++rotation) {
            // Centres a heading over its column: "180" in 9-pixel glyphs is 27 wide, so it starts
            // (32 - 27) / 2 = 2 pixels in.
            const int32_t width =
                static_cast<int32_t>(std::char_traits<char>::length(kRotations[rotation])) * g;
            canvas.print(
                TextFont::Negative, kRotations[rotation],
                corner.x + swatchesLeft(half) + rotation * kPitch + (kSwatchSide - width) / 2,
                corner.y + kPadding);
        }
    }
    const int32_t lit = swatchAt(corner, pointerX, pointerY);
    for (const Swatch& swatch : paletteSwatches(corner)) {
        // Only the empty tile and each shape's rotation-0 swatch print the line's name, in the
        // name column, centred on the swatch's height.
        if (swatch.type == EMPTY || (swatch.type - 1) % 4 == 0) {
            canvas.print(TextFont::Negative, shapeName(swatch.type).c_str(),
                         swatch.box.x - kNameWidth, swatch.box.y + (kSwatchSide - g) / 2);
        }
        canvas.blitSpritePart(pictureSlot,
                              Rect{kSwatchSide * swatch.type, 0, kSwatchSide, kSwatchSide},
                              swatch.box.x, swatch.box.y);
        // The brush's frame wins, so the brush's swatch is never lit.
        if (swatch.type == brush) {
            frame(canvas, swatch.box, 2, colours::kChosen);
        } else if (swatch.type == lit) {
            frame(canvas, swatch.box, 1, colours::kPointedSwatch);
        }
    }
}

}  // namespace editor
