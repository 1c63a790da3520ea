/*
 * Feeds each frame's cell into a RectangleSelection and hands back the finished span when the
 * button is released.
 */
#include "editor/RectangleTool.h"

#include "canvas/Colours.h"

namespace editor {

std::optional<CellSpan> RectangleTool::drag(int32_t row, int32_t ownColumn, bool held,
                                            int32_t columns) {
    if (!selection.active) {
        selection.begin(row, ownColumn);
    }
    // This runs on the release frame too, so the span ends at the cell under the pointer at that
    // moment.
    selection.moveTo(row, ownColumn);
    if (held) {
        return std::nullopt;
    }
    selection.active = false;
    return selection.span(columns);
}

void RectangleTool::draw(Canvas& canvas, const Placement& placement, int32_t columns,
                         bool erasing) const {
    if (selection.active) {
        drawSelection(canvas, selection.span(columns), placement, columns,
                      erasing ? colours::kErase : colours::kChosen);
    }
}

}  // namespace editor
