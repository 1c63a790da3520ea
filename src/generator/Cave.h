// A cave as tile types in the level's own column order, and the one rule of how tiles join: at
// every seam between two neighbours in a row (also between column 63 and column 0, where the
// level repeats), the right edge of the one shows the same rock as the left edge of the other.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/Level.h"
#include "world/Playfield.h"
#include "world/TileType.h"

namespace generator {

constexpr int32_t kRows = playfield::kLevelRows;
constexpr int32_t kColumns = playfield::kLevelColumns;
// Surface heights and edge rock are counted in half rows: 0 is the level's top edge.
constexpr int32_t kHalfRows = 2 * kRows;

struct Cave {
    std::array<std::array<TileType, kColumns>, kRows> cells{};  // cells[row][column]; all EMPTY

    TileType at(int32_t row, int32_t column) const {
        return cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    void set(int32_t row, int32_t column, TileType type) {
        cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = type;
    }
    // A column with no tile in it.
    bool columnEmpty(int32_t column) const;
    bool operator==(const Cave& other) const { return cells == other.cells; }
    bool operator!=(const Cave& other) const { return !(*this == other); }
};

// The rock a column shows at its left or right edge: bit h for half row h.
uint32_t leftRock(const Cave& cave, int32_t column);
uint32_t rightRock(const Cave& cave, int32_t column);

// Where two neighbours don't join: the left one's cell. Column -1 when every pair joins.
struct Misjoin {
    int32_t row = -1;
    int32_t column = -1;
};
// The first, column by column from column 0, top row first.
Misjoin firstMisjoin(const Cave& cave);

// The level file's text: one line per row from the top, the tile names separated by single
// spaces.
std::string caveText(const Cave& cave);

// The level's tiles by their types, in its own column order whatever its scrolling.
Cave caveOf(const Level& level);

// The cave as a level of plain tiles (shapes without pictures), its own column 0 first, for
// the pilot to fly; the columns that scroll back in are made by name the same way.
Level levelOf(const Cave& cave);

}  // namespace generator
