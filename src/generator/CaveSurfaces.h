// The parts a cave's design is made of: the course of its roof and floor through the columns,
// the tiles that lay it, where the rock of a column's edge ends, and the plan a seed draws.
// Used by the design and its features only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "flight/Flight.h"
#include "generator/Cave.h"
#include "generator/CaveDesign.h"
#include "generator/TileShapes.h"

namespace generator::shaping {

constexpr uint32_t kAllRock = (1u << kHalfRows) - 1;

// The room a whole cave keeps around the robot's start, where each round begins at rest (its
// cell flight::kStartColumn, flight::kStartRow): the columns from the level's first to the
// second past the start's take no dent and no feature, and through them the ceiling stays at
// least a half row above the start cell and the floor a row and a half below it (heights in
// half rows).
constexpr int32_t kStartRoomLastColumn = flight::kStartColumn + 2;
constexpr int32_t kStartRoomCeilingLowest = 2 * flight::kStartRow - 1;
constexpr int32_t kStartRoomFloorHighest = 2 * (flight::kStartRow + 1) + 3;

// A straight line from `from` at tightness 0 to `to` at kTightest.
inline int32_t lerp(int32_t from, int32_t to, int32_t tightness) {
    return from + (to - from) * tightness / kTightest;
}

// Heights at the left edges of a stretch's columns and at its end, index 0 to n.
struct Course {
    std::vector<int32_t> ceiling;
    std::vector<int32_t> floor;
};

struct Bounds {
    int32_t low = 0;
    int32_t high = kHalfRows;
};

// The course of one surface through n columns from `start` to `end`, following `target` but
// resting `rest` columns after each move, kept within `bounds` at every edge; `flatFirst` and
// `flatLast` keep the first and last column level. Empty when it can't be done.
std::vector<int32_t> walk(Random& random, int32_t start, int32_t end,
                          const std::vector<int32_t>& target, const std::vector<Bounds>& bounds,
                          int32_t rest, bool flatFirst, bool flatLast);

// Lays the cave's tiles: a surface through a column, a tile in a free cell, a tile that joins
// two edges.
class Builder {
public:
    Builder(Cave& cave, Random& random) : cave_(cave), random_(random) {}

    // Lays a surface through column `column`; false when a cell is taken already.
    bool surface(int32_t column, bool floor, int32_t from, int32_t to);

    // Puts a tile in an empty cell; false when the cell is taken.
    bool put(int32_t row, int32_t column, TileType type);

    // A tile whose left and right edges show `left` and `right`; EMPTY for none.
    TileType joining(EdgeRock left, EdgeRock right);

private:
    Cave& cave_;
    Random& random_;
};

// Where the rock of an edge ends at the top (the ceiling's height) and begins at the bottom
// (the floor's), in half rows.
int32_t ceilingOf(uint32_t rock);
int32_t floorOf(uint32_t rock);
// The rock of an edge whose ceiling and floor stand at these heights, and nothing between.
uint32_t bandsOf(int32_t ceiling, int32_t floor);
// The rock of one row of an edge.
EdgeRock rowOf(uint32_t rock, int32_t row);

// The shape of a whole design, drawn once per seed: the course's targets along the level, and
// where features go.
struct Plan {
    int32_t tightness = 0;
    int32_t narrowest = 0;  // the least opening, in half rows
    std::array<int32_t, kColumns + 1> centre{};
    std::array<int32_t, kColumns + 1> opening{};
    int32_t rest = 0;
};

Plan planOf(Random& random, int32_t tightness);

}  // namespace generator::shaping
