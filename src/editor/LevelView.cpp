/*
 * Maps between the level's own columns and the window's x, for the edit view standing on whole
 * columns and for the round's scrolled picture. A Placement gives the own column at the left edge
 * and its pixel offset; the keys move the edit view, studioPlacement picks which placement holds,
 * and the conversions and drawLevel take column numbers round the level through wrapIndex.
 */
#include "editor/LevelView.h"

#include <algorithm>
#include <cstddef>

#include "render/Graphics.h"
#include "world/Wrapping.h"

namespace editor {

namespace {

// Division that rounds down, so that x just left of the screen lies in column -1.
int64_t floorDivide(int64_t value, int64_t by) {
    // Example: -10 by 64 gives quotient 0 and remainder -10; the signs differ, so the result is
    // -1.
    const int64_t quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

}  // namespace

int32_t movedColumn(int32_t column, int64_t by, int32_t columns) {
    return wrapIndex(int64_t{column} + by, columns);
}

void moveByKeys(LevelView& view, const Pointer& pointer, int32_t columns) {
    using input::Action;
    const struct {
        Action action;
        int32_t by;
    } moves[] = {{Action::ColumnBack, -1},
                 {Action::ColumnForward, 1},
                 {Action::ScreenBack, -kViewColumns},
                 {Action::ScreenForward, kViewColumns}};
    for (const auto& move : moves) {
        // Each pressed move is added, so several presses in one frame sum; Home is checked after
        // them and wins.
        if (pointer.pressed(move.action)) {
            view.column = movedColumn(view.column, move.by, columns);
        }
    }
    if (pointer.pressed(Action::FirstColumn)) {
        view.column = 0;
    }
}

Placement roundPlacement(const Level& level) {
    return Placement{level.firstColumn, level.scrollX};
}

Placement studioPlacement(const LevelView& view, const Level& level) {
    return view.shown ? Placement{view.column, 0} : roundPlacement(level);
}

int32_t ownColumnAt(const Placement& placement, int32_t x, int32_t columns) {
    // Example: firstColumn 5, offsetX 0, x -10: step -1, so own column 4.
    const int64_t step = floorDivide(int64_t{x} - placement.offsetX, kCellSize);
    return wrapIndex(placement.firstColumn + step, columns);
}

int32_t screenXOfPixel(const Placement& placement, int64_t ownX, int32_t columns) {
    const int64_t width = int64_t{columns} * kCellSize;
    // An empty level, or one whose width in pixels does not fit an int32_t, gives just the
    // placement's offset.
    if (width <= 0 || width > INT32_MAX) {
        return placement.offsetX;
    }
    int64_t fromFirst =
        wrapIndex(ownX - int64_t{placement.firstColumn} * kCellSize, static_cast<int32_t>(width));
    // From half the width on, the other way round is nearer: with 10 columns (640 pixels) at
    // firstColumn 0, own column 9 gives 576, which becomes -64, just left of the screen.
    if (2 * fromFirst >= width) {
        fromFirst -= width;
    }
    return static_cast<int32_t>(fromFirst + placement.offsetX);
}

int32_t screenXOf(const Placement& placement, int32_t ownColumn, int32_t columns) {
    return screenXOfPixel(placement, int64_t{ownColumn} * kCellSize, columns);
}

int32_t shiftBetween(const Placement& from, const Placement& to, int32_t columns) {
    return screenXOf(to, from.firstColumn, columns) - from.offsetX;
}

Cell cellAt(const Placement& placement, const Level& level, int32_t x, int32_t y) {
    Cell cell;
    cell.row = cellIndexAt(y, level.getRows());
    cell.column = level.gridColumn(ownColumnAt(placement, x, level.getColumns()));
    return cell;
}

void drawLevel(Graphics& graphics, Level& level, const Placement& placement) {
    if (level.getColumns() <= 0) {
        return;
    }
    // A column part way off the left edge shows when the placement is scrolled.
    const int32_t first = placement.offsetX > 0 ? -1 : 0;
    // Scrolled left, one more column stands part way in at the right edge.
    const int32_t last = placement.offsetX < 0 ? kViewColumns : kViewColumns - 1;
    const size_t firstRow = graphics.debug ? 1 : 0;
    for (int32_t s = first; s <= last; ++s) {
        const int32_t x = kCellSize * s + placement.offsetX;
        const int32_t column = level.gridColumn(placement.firstColumn + s);
        for (size_t row = firstRow; row < level.grid.size(); ++row) {
            Tile& tile = level.grid[row][static_cast<size_t>(column)];
            if (tile.type != EMPTY) {
                graphics.blitShifted(&tile, x - tile.box.x,
                                     kCellSize * static_cast<int32_t>(row) - tile.box.y);
            }
        }
    }
}

}  // namespace editor
