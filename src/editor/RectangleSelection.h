#pragma once

#include <cstdint>

#include "canvas/Colour.h"
#include "editor/LevelView.h"

// The studio's rectangles: Shift with the left button drags one from the cell where the button
// went down to the cell under the pointer; letting go fills it (or, with Ctrl, erases it). Shift
// with the right button drags a region the same way, which stays chosen for copying.
class Canvas;

namespace editor {

// The cells between two corners, in the level's own columns: rows top to bottom, and columns
// from `left` on, `width` of them, round the level.
struct CellSpan {
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t left = 0;
    int32_t width = 1;
};

struct RectangleSelection {
    bool active = false;  // a drag is under way
    int32_t anchorRow = 0;
    int32_t anchorColumn = 0;  // own column
    int32_t row = 0;
    int32_t column = 0;

    void begin(int32_t cellRow, int32_t ownColumn);
    void moveTo(int32_t cellRow, int32_t ownColumn);

    // The cells covered. Columns run from one corner to the other the shorter way round the
    // level's `columns`, so a rectangle may reach over the level's seam.
    CellSpan span(int32_t columns) const;
};

// Draws the span's frame where the placement shows it, a band of the colour between dark lines:
// amber for a rectangle to fill, red to erase, blue for a region.
void drawSelection(Canvas& canvas, const CellSpan& span, const Placement& placement,
                   int32_t columns, Colour colour);

}  // namespace editor
