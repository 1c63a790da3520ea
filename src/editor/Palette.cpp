#include "editor/Palette.h"

#include "editor/StudioColours.h"
#include "render/Graphics.h"
#include "world/Playfield.h"
#include "world/Sprite.h"

namespace editor {

namespace {

constexpr int32_t kPitch = kSwatchSide + 2;  // from one swatch to the next in a group
constexpr int32_t kGroupGap = 10;            // more between groups of a shape's rotations
constexpr int32_t kPadding = 8;              // around the rows, inside the strip
constexpr int32_t kRowGap = 4;
constexpr int32_t kStripHeight = 2 * kPadding + 2 * kSwatchSide + kRowGap;
constexpr int32_t kFirstOfSecondRow = SLOPE_STEEP_0;

// The empty tile is a group of its own; every shape's four rotations make one.
int32_t groupOf(int32_t type) {
    return type == EMPTY ? 0 : 1 + (type - 1) / 4;
}

// The width of the row of types first to last.
int32_t rowWidth(int32_t first, int32_t last) {
    return (last - first + 1) * kPitch - (kPitch - kSwatchSide) +
           (groupOf(last) - groupOf(first)) * kGroupGap;
}

std::array<Swatch, kTileTypeCount> layOut() {
    std::array<Swatch, kTileTypeCount> swatches;
    const Rect strip = paletteStrip();
    for (int32_t type = 0; type < kTileTypeCount; ++type) {
        const bool second = type >= kFirstOfSecondRow;
        const int32_t first = second ? kFirstOfSecondRow : 0;
        const int32_t last = second ? kTileTypeCount - 1 : kFirstOfSecondRow - 1;
        const int32_t left = (strip.w - rowWidth(first, last)) / 2;
        Swatch& swatch = swatches[static_cast<size_t>(type)];
        swatch.type = static_cast<TileType>(type);
        swatch.box.x =
            left + (type - first) * kPitch + (groupOf(type) - groupOf(first)) * kGroupGap;
        swatch.box.y = strip.y + kPadding + (second ? kSwatchSide + kRowGap : 0);
        swatch.box.w = kSwatchSide;
        swatch.box.h = kSwatchSide;
    }
    return swatches;
}

bool holds(const Rect& box, int32_t x, int32_t y) {
    return x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
}

// A frame `thickness` pixels wide just outside the box.
void frame(Graphics& graphics, const Rect& box, int32_t thickness, Uint32 color) {
    const int32_t x = box.x - thickness;
    const int32_t y = box.y - thickness;
    const int32_t w = box.w + 2 * thickness;
    const int32_t h = box.h + 2 * thickness;
    graphics.fillBox(x, y, w, thickness, color);
    graphics.fillBox(x, y + h - thickness, w, thickness, color);
    graphics.fillBox(x, y, thickness, h, color);
    graphics.fillBox(x + w - thickness, y, thickness, h, color);
}

}  // namespace

Rect paletteStrip() {
    return Rect{0, playfield::kScreenHeight - kStripHeight, playfield::kScreenWidth, kStripHeight};
}

const std::array<Swatch, kTileTypeCount>& paletteSwatches() {
    static const std::array<Swatch, kTileTypeCount> swatches = layOut();
    return swatches;
}

bool onPalette(int32_t x, int32_t y) {
    return holds(paletteStrip(), x, y);
}

const Swatch* swatchAt(int32_t x, int32_t y) {
    for (const Swatch& swatch : paletteSwatches()) {
        if (holds(swatch.box, x, y)) {
            return &swatch;
        }
    }
    return nullptr;
}

void drawPalette(Graphics& graphics, int32_t pictureSlot, TileType brush, int32_t pointerX,
                 int32_t pointerY) {
    const Rect strip = paletteStrip();
    graphics.fillBox(strip.x, strip.y, strip.w, strip.h, pixelOf(graphics, kShade));
    graphics.fillBox(strip.x, strip.y, strip.w, 2, pixelOf(graphics, kPaletteEdge));
    SDL_Surface* picture = pictureSlot >= 0 && pictureSlot < Graphics::kSpriteCapacity
                               ? graphics.spriteSurfaces[pictureSlot]
                               : nullptr;
    const Swatch* lit = swatchAt(pointerX, pointerY);
    for (const Swatch& swatch : paletteSwatches()) {
        Sprite thumbnail(kSwatchSide * swatch.type, 0, kSwatchSide, kSwatchSide, swatch.box.x,
                         swatch.box.y, kSwatchSide, kSwatchSide);
        graphics.blitSprite(&thumbnail, picture);
        if (swatch.type == brush) {
            frame(graphics, swatch.box, 2, pixelOf(graphics, kChosen));
        } else if (&swatch == lit) {
            frame(graphics, swatch.box, 1, pixelOf(graphics, kPointedSwatch));
        }
    }
}

}  // namespace editor
