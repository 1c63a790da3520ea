#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/EditorText.h"
#include "world/At.h"
#include "world/Rect.h"
#include "world/TileType.h"

// The studio's palette: a panel that opens under the pointer with a swatch of every tile type,
// curves included, and closes again once a swatch is picked, so that it never stays over the
// cave. Each shape has a line of its own, its name at the left and its four rotations beside
// it under their headings (0, 90, 180, 270); the empty tile (the eraser) and four shapes stand in
// the left half, the other five shapes in the right half.
class Canvas;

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

// The panel with its top-left corner at `corner`.
Rect palettePanel(At corner);

// The panel's top stands no higher than this: below the status corner's lines and the edit
// view's column numbers (in the game's 9-pixel font), which stay readable.
constexpr int32_t kPaletteTop = editor_text::columnNumbers(9) + 9 + 2;

// Where the panel opens for the pointer at (x, y): its middle under the pointer, moved as
// little as it takes to stand whole in the window below kPaletteTop.
At paletteCornerFor(int32_t x, int32_t y);

// Every type's swatch on the panel at `corner`, in the order of the types.
std::array<Swatch, kTileTypeCount> paletteSwatches(At corner);

// Whether (x, y) lies on the panel; then no cell of the level is under it.
bool onPalette(At corner, int32_t x, int32_t y);

// The type of the swatch under (x, y), or -1.
int32_t swatchAt(At corner, int32_t x, int32_t y);

// The name of a shape's line: its types' name without the rotation ("slope_gradual"); the
// empty tile's is "empty".
std::string shapeName(TileType type);

// Draws the panel at `corner` from the picture in sprite slot `pictureSlot`: its lines' names
// and the rotations' headings (queued on font 1), the brush's swatch framed and the swatch under
// the pointer lit.
void drawPalette(Canvas& canvas, At corner, int32_t pictureSlot, TileType brush, int32_t pointerX,
                 int32_t pointerY);

}  // namespace editor
