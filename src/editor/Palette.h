#pragma once

#include <array>
#include <cstdint>

#include "world/Rect.h"
#include "world/TileType.h"

// The studio's palette: a strip along the bottom of the window with a swatch of every tile
// type, curves included, in two rows: the empty tile (the eraser) with the squares, walls and
// the moderate and gradual slopes above; the steep slopes, the cliffs and the curves below.
// Each shape's four rotations stand together.
class Graphics;

namespace editor {

// The swatches' pictures come from one picture, data/images/sprites/<kPalettePicture>.png: a
// row of kSwatchSide squares, type t from x = kSwatchSide * t, each a small copy of the tile
// over the cave's shade (the empty tile as an eraser). tools/asset_gen draws it.
constexpr char kPalettePicture[] = "palette";
constexpr int32_t kSwatchSide = 32;

struct Swatch {
    TileType type = EMPTY;
    Rect box;  // on the screen
};

// The strip, on the screen.
Rect paletteStrip();

// Every type's swatch, in the order of the types.
const std::array<Swatch, kTileTypeCount>& paletteSwatches();

// Whether (x, y) lies on the strip; then no cell of the level is under it.
bool onPalette(int32_t x, int32_t y);

// The swatch under (x, y), or nullptr.
const Swatch* swatchAt(int32_t x, int32_t y);

// Draws the strip from the picture in sprite slot `pictureSlot`, the brush's swatch marked,
// and the swatch under the pointer lit.
void drawPalette(Graphics& graphics, int32_t pictureSlot, TileType brush, int32_t pointerX,
                 int32_t pointerY);

}  // namespace editor
