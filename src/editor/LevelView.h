#pragma once

#include <cstdint>
#include <optional>

#include "editor/EditorRules.h"
#include "editor/Pointer.h"
#include "world/Level.h"
#include "world/Playfield.h"

// Where the studio shows the level: the round's own picture while it plays, or the edit view,
// which stands still on whole tiles at any column while the round waits.
class Canvas;

namespace editor {

// The columns a screen shows whole; PageUp and PageDown move the view by as many.
constexpr int32_t kViewColumns = playfield::kScreenWidth / kCellSize;

// How the level's columns stand on the screen: its own column firstColumn + s has its left
// edge at x = kCellSize * s + offsetX, for every whole s, round the level.
struct Placement {
    int32_t firstColumn = 0;
    int32_t offsetX = 0;
};

// The edit view: while shown, the level stands with its own column `column` at the window's
// left edge.
struct LevelView {
    bool shown = false;
    int32_t column = 0;
};

// The edit view's moves for this frame's key presses: Left and Right by a column, PageUp and
// PageDown by a screen, Home to the level's column 0.
void moveByKeys(LevelView& view, const Pointer& pointer, int32_t columns);

// `column` moved `by` columns to the right (to the left when negative), round the level.
int32_t movedColumn(int32_t column, int64_t by, int32_t columns);

// The placement of the running round: the grid's first column, scrolled.
Placement roundPlacement(const Level& level);

// The placement the studio shows: the edit view while it is shown, else the round's.
Placement studioPlacement(const LevelView& view, const Level& level);

// Where a screen shows the level's cells, as the editor takes them: the cell under the pointer,
// and the place of a tile put into one. Without `drawnAt` the cells stand as the grid stores
// them, one every 64 pixels from the window's corner whatever the round's scroll: the game as
// its players first met it edits so. With it they stand where that placement draws them, and a
// tile put into a cell is moved on by the round's scroll, in line with its neighbours.
struct Cells {
    std::optional<Placement> drawnAt;
};

// The cells as the grid stores them.
inline Cells storedCells() {
    return Cells{};
}

// The cells as the studio draws them: the edit view's while it is shown, else the round's.
inline Cells drawnCells(const LevelView& view, const Level& level) {
    return Cells{studioPlacement(view, level)};
}

// The grid cell the editor works on for the window's (x, y); rows and columns outside the
// level are taken to its edge.
Cell cellAt(const Cells& cells, const Level& level, int32_t x, int32_t y);

// The level's own column under the window's x.
int32_t ownColumnAt(const Placement& placement, int32_t x, int32_t columns);

// The window's x of the level's own pixel column `ownX` (counted from the left edge of its own
// column 0), the nearer way round the level of `columns` columns.
int32_t screenXOfPixel(const Placement& placement, int64_t ownX, int32_t columns);

// The x of the left edge of the own column, the nearer way round the level.
int32_t screenXOf(const Placement& placement, int32_t ownColumn, int32_t columns);

// How far to the right what stands in the picture of `from` is drawn in the picture of `to`.
int32_t shiftBetween(const Placement& from, const Placement& to, int32_t columns);

// The grid cell drawn under the window's (x, y); rows outside the level are taken to its edge.
Cell cellAt(const Placement& placement, const Level& level, int32_t x, int32_t y);

// Draws the cells the placement puts on the screen, each as it is drawn in the level, with its
// animation stepped; with debug on the top row is left out, as in the round.
void drawLevel(Canvas& canvas, Level& level, const Placement& placement);

}  // namespace editor
