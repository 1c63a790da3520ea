#pragma once

#include <cstdint>
#include <optional>

#include "canvas/Colour.h"
#include "editor/LevelView.h"
#include "editor/RectangleSelection.h"

class Canvas;

// The studio's rectangle: Shift with the left button drags one from the cell where the button
// went down to the cell under the pointer; let go, the editor fills it with the brush, or with
// Ctrl erases it, as one step of the history.
namespace editor {

class RectangleTool {
public:
    RectangleSelection selection;

    // Whether the left button is dragging a rectangle now.
    bool dragging() const { return selection.active; }
    // The rectangle dragged to the cell (its row, its level's own column) while the left button
    // is held; let go, the cells to fill, round a level of `columns` columns.
    std::optional<CellSpan> drag(int32_t row, int32_t ownColumn, bool held, int32_t columns);
    // The rectangle's frame while it is dragged: red where Ctrl would erase it.
    void draw(Canvas& canvas, const Placement& placement, int32_t columns, bool erasing) const;
};

}  // namespace editor
