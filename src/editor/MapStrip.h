// The studio's map (M): the whole level in a strip along the bottom of the window, kMapCell
// pixels a cell: the cave's rock, the way the proof found (coloured by the grade, as W colours
// it), a blocked level's column and the cells its last flights crash into, a graded level's
// tightest column, the post where the way is narrowest, and the edit view's columns framed.
// A click on it moves the view there. What it marks follows the checker's map (see
// pilot/WayCover.h); only the scale is its own.
#pragma once

#include <cstdint>

#include "editor/LevelView.h"
#include "editor/MapLayout.h"
#include "world/Level.h"

class Canvas;

namespace editor {

struct Way;

// Whether (x, y) lies on the band; then no cell of the level is under it.
bool onMap(int32_t rows, int32_t columns, int32_t x, int32_t y);

// The level's own column drawn under the window's x on the map (taken to the nearest end
// beside it).
int32_t mapColumnAt(int32_t rows, int32_t columns, int32_t x);

// The view's first column that puts the level's own `column` in the middle of the view.
int32_t viewColumnCentring(int32_t column, int32_t columns);

// Draws the band: the cave, and over it what the proof found when `known`, and the view's
// columns from `viewColumn` on framed; queues the column numbers on font 1.
void drawMap(Canvas& canvas, const Level& level, const Way& way, bool known, int32_t viewColumn);

}  // namespace editor
