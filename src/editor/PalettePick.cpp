/*
 * Holds whether the palette is open and where its corner is, and passes that corner to
 * Palette.cpp's functions.
 */
#include "editor/PalettePick.h"

#include "editor/Palette.h"

namespace editor {

void PalettePick::toggle(int32_t x, int32_t y) {
    shown = !shown;
    if (shown) {
        // Only opening moves the corner; covers and typeAt ignore shown and keep using the last
        // corner.
        at = paletteCornerFor(x, y);
    }
}

bool PalettePick::covers(int32_t x, int32_t y) const {
    return onPalette(at, x, y);
}

int32_t PalettePick::typeAt(int32_t x, int32_t y) const {
    return swatchAt(at, x, y);
}

void PalettePick::draw(Canvas& canvas, TileType brush, int32_t pointerX, int32_t pointerY) const {
    drawPalette(canvas, at, slot, brush, pointerX, pointerY);
}

}  // namespace editor
