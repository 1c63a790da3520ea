/*
 * Tracks a drag's anchor and moving corner as a cell row and own column, turns them into a
 * CellSpan that may wrap round the level's seam, and draws a span's frame.
 */
#include "editor/RectangleSelection.h"
#include "canvas/Canvas.h"
#include "canvas/Colours.h"

#include <algorithm>

namespace editor {

void RectangleSelection::begin(int32_t cellRow, int32_t ownColumn) {
    active = true;
    anchorRow = cellRow;
    anchorColumn = ownColumn;
    row = cellRow;
    column = ownColumn;
}

void RectangleSelection::moveTo(int32_t cellRow, int32_t ownColumn) {
    row = cellRow;
    column = ownColumn;
}

CellSpan RectangleSelection::span(int32_t columns) const {
    CellSpan cells;
    cells.top = std::min(anchorRow, row);
    cells.bottom = std::max(anchorRow, row);
    // With no columns the span keeps left 0 and width 1.
    if (columns <= 0) {
        return cells;
    }
    const int32_t rightward = movedColumn(column, -int64_t{anchorColumn}, columns);
    // Goes right from the anchor when that distance is at most half the level, and otherwise right
    // from the corner. In 40 columns, anchor 2 and corner 38 with rightward 36 give 72 > 40, so
    // left is 38 and width is 40 - 36 + 1 = 5.
    if (2 * rightward <= columns) {
        cells.left = anchorColumn;
        cells.width = rightward + 1;
    } else {
        cells.left = column;
        cells.width = columns - rightward + 1;
    }
    return cells;
}

void drawSelection(Canvas& canvas, const CellSpan& span, const Placement& placement,
                   int32_t columns, Colour colour) {
    const int32_t x = screenXOf(placement, span.left, columns);
    const int32_t y = kCellSize * span.top;
    const int32_t w = kCellSize * span.width;
    const int32_t h = kCellSize * (span.bottom - span.top + 1);
    const Canvas::Pixel dark = canvas.pixelOf(colours::kShade);
    const Canvas::Pixel bright = canvas.pixelOf(colour);
    // A bright band between two dark lines reads on the rock and on the open cave alike.
    canvas.fillBox(x - 3, y - 3, w + 6, 1, dark);
    canvas.fillBox(x - 3, y + h + 2, w + 6, 1, dark);
    canvas.fillBox(x - 3, y - 3, 1, h + 6, dark);
    canvas.fillBox(x + w + 2, y - 3, 1, h + 6, dark);
    canvas.fillBox(x - 2, y - 2, w + 4, 3, bright);
    canvas.fillBox(x - 2, y + h - 1, w + 4, 3, bright);
    canvas.fillBox(x - 2, y - 2, 3, h + 4, bright);
    canvas.fillBox(x + w - 1, y - 2, 3, h + 4, bright);
    canvas.fillBox(x + 1, y + 1, w - 2, 1, dark);
    canvas.fillBox(x + 1, y + h - 2, w - 2, 1, dark);
    canvas.fillBox(x + 1, y + 1, 1, h - 2, dark);
    canvas.fillBox(x + w - 2, y + 1, 1, h - 2, dark);
}

}  // namespace editor
