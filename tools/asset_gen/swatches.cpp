// The studio's palette picture: one 32-pixel swatch per tile type in a row, in the order of the
// types' values, each the tile's first frame at half size over the cave's shade; the empty tile
// is an eraser, a red cross. The game cuts swatch t out from x = 32 t.
#include "layout.h"
#include "pictures.h"
#include "tile_types.h"

namespace asset_gen {

namespace {

constexpr int kSwatch = kTileSide / 2;
constexpr Rgb kShade{44, 38, 88};   // the open cave, behind a tile's transparent part
constexpr Rgb kRim{74, 64, 140};    // a swatch's edge
constexpr Rgb kCross{255, 84, 84};  // the eraser
constexpr Rgb kCrossEdge{96, 20, 34};

// Half size: each 2 by 2 block of the frame becomes one pixel, the mean of its opaque pixels,
// or the shade where fewer than two of them are opaque.
void halve(Canvas& swatch, const Canvas& sheet) {
    const FrameRect frame = tileFrame(0);
    for (int y = 0; y < kSwatch; ++y) {
        for (int x = 0; x < kSwatch; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            int opaque = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgb p = sheet.get(frame.x + 2 * x + dx, frame.y + 2 * y + dy);
                    if (p != kMagenta) {
                        red += p.r;
                        green += p.g;
                        blue += p.b;
                        opaque += 1;
                    }
                }
            }
            if (opaque >= 2) {
                swatch.set(x, y,
                           Rgb{static_cast<std::uint8_t>(red / opaque),
                               static_cast<std::uint8_t>(green / opaque),
                               static_cast<std::uint8_t>(blue / opaque)});
            }
        }
    }
}

Canvas drawSwatch(int value) {
    Canvas swatch(kSwatch, kSwatch, kShade);
    if (value == 0) {
        swatch.thickLine({7.0, 7.0}, {25.0, 25.0}, 5.0, kCrossEdge);
        swatch.thickLine({25.0, 7.0}, {7.0, 25.0}, 5.0, kCrossEdge);
        swatch.thickLine({7.5, 7.5}, {24.5, 24.5}, 3.0, kCross);
        swatch.thickLine({24.5, 7.5}, {7.5, 24.5}, 3.0, kCross);
    } else {
        const int shape = (value - 1) / kRotations;
        const int rotation = (value - 1) % kRotations;
        halve(swatch, drawTileSheet(static_cast<Shape>(shape), rotation));
    }
    swatch.frameRect(0, 0, kSwatch, kSwatch, kRim);
    return swatch;
}

}  // namespace

Canvas drawPaletteSwatches() {
    Canvas strip(kTileTypes * kSwatch, kSwatch);
    for (int value = 0; value < kTileTypes; ++value) {
        strip.blit(drawSwatch(value), value * kSwatch, 0);
    }
    return strip;
}

}  // namespace asset_gen
