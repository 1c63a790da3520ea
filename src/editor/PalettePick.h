#pragma once

#include <cstdint>

#include "world/At.h"
#include "world/TileType.h"

class Canvas;

// The studio's palette pick: P opens the palette under the pointer (in the edit view), and a
// click on a swatch takes its tile type as the brush and closes it; P again closes it too. Where
// the panel stands and its swatches are Palette.h's.
namespace editor {

class PalettePick {
public:
    bool shown = false;  // P's choice; the palette shows only in the edit view
    At at{0, 0};         // the panel's top-left corner, set where P opens it
    int32_t slot = -1;   // the palette's picture in the sprite table

    // P: opens the palette with the pointer at (x, y), or closes it.
    void toggle(int32_t x, int32_t y);
    // Whether (x, y) is on the panel.
    bool covers(int32_t x, int32_t y) const;
    // The tile type of the swatch at (x, y), or -1.
    int32_t typeAt(int32_t x, int32_t y) const;
    // The panel, the brush's swatch marked and the one under the pointer lit.
    void draw(Canvas& canvas, TileType brush, int32_t pointerX, int32_t pointerY) const;
};

}  // namespace editor
