#pragma once

#include <cstdint>

#include "world/Playfield.h"
#include "world/TileType.h"

// The tile editor's arithmetic, free of the window: which cell the pointer stands over and
// which type the brush moves to.
namespace editor {

// The editor's cells are the playfield's, whatever the level's tiles measure.
constexpr int32_t kCellSize = playfield::kTileSize;

// The brush cycles over EMPTY and the 28 solid shapes, 0 to 28; curves lie beyond and are
// reached only by copying a cell that holds one.
constexpr int32_t kBrushTypeCount = 29;
constexpr TileType kLastBrushType = CLIFF_STEEP_270;

struct Cell {
    int32_t row = 0;
    int32_t column = 0;
};

// The row (or column) of cells under a pixel, kept inside `count` cells: the one rule for the
// rows of every cell the editor points at.
int32_t cellIndexAt(int32_t pixel, int32_t count);

// The cell under the pointer: the position divided by the cell size, ignoring the level's
// scroll, then kept inside a grid of `rows` by `columns` whatever position the mouse reported.
Cell cellUnderMouse(int32_t mouseX, int32_t mouseY, int32_t rows, int32_t columns);

// The brush's type after one step of cycling: comma steps back, period forward, comma wins
// when both are down; EMPTY and the last shape wrap round to each other, and a curve lands in
// the cycle (36 goes to 6 backwards and to 8 forwards). With neither key down the type stays.
TileType cycledBrushType(int32_t type, bool comma, bool period);

// The studio's comma and period: a step for each press and, for a key held longer than
// kDelayMs, one more every kEveryMs (about eight a second), at most one a frame. A different key
// going down is a press of its own.
class HeldKeySteps {
public:
    static constexpr uint32_t kDelayMs = 400;
    static constexpr uint32_t kEveryMs = 125;

    // Whether this frame steps, given the key held now (0 for none) and the clock.
    bool step(int32_t key, uint32_t now);

private:
    int32_t key_ = 0;
    uint32_t pressedAt_ = 0;
    uint32_t nextAfter_ = 0;  // how long after the press the next repeat comes
};

}  // namespace editor
