/*
 * Plans and lays a cave's roof and floor, with heights counted in half rows. walk picks one
 * surface's height at each column edge, using a table of the fewest columns between two heights so
 * that the end height always stays in reach. Builder::surface turns a column's pair of heights
 * into a surface tile from surfaceTiles and fills squares out to the level's edge. joining picks a
 * tile whose side edges match given rock. The bit helpers translate an edge's rock mask, one bit
 * per half row, to and from ceiling and floor heights. planOf draws a seed's run of centres and
 * openings.
 */
#include "generator/CaveSurfaces.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace generator::shaping {

namespace {

// A surface goes on from one column's left edge to its right edge by at most a row, and by a
// full row only from a row boundary: the slopes and cliffs that move a surface by a half row
// enter or leave at a tile's middle.
bool canMove(int32_t from, int32_t to) {
    // A height from an odd value is mid-tile, so it may move by one at most: 3 to 5 is refused,
    // while 4 to 6 is allowed.
    const int32_t by = std::abs(to - from);
    return by <= 1 || (by == 2 && from % 2 == 0);
}

// The fewest columns from one height to another.
const std::array<std::array<int32_t, kHalfRows + 1>, kHalfRows + 1>& columnsBetween() {
    // The table is built once, on the first call, by a breadth-first search from every start
    // height; entries that are never reached keep 1 << 20.
    static const auto table = [] {
        std::array<std::array<int32_t, kHalfRows + 1>, kHalfRows + 1> d{};
        for (int32_t from = 0; from <= kHalfRows; ++from) {
            d[from].fill(1 << 20);
            d[from][from] = 0;
            std::vector<int32_t> frontier{from};
            for (int32_t steps = 1; !frontier.empty(); ++steps) {
                std::vector<int32_t> next;
                for (int32_t h : frontier) {
                    for (int32_t to = std::max(0, h - 2); to <= std::min(kHalfRows, h + 2); ++to) {
                        // A height is recorded only at the first step count that reaches it, so
                        // each entry holds the least number of columns.
                        if (canMove(h, to) && d[from][to] > steps) {
                            d[from][to] = steps;
                            next.push_back(to);
                        }
                    }
                }
                frontier = next;
            }
        }
        return d;
    }();
    return table;
}

}  // namespace

std::vector<int32_t> walk(Random& random, int32_t start, int32_t end,
                          const std::vector<int32_t>& target, const std::vector<Bounds>& bounds,
                          int32_t rest, bool flatFirst, bool flatLast) {
    // target holds an entry for every edge, so n columns lie between index 0 and index n; heights
    // gets n + 1 entries, or none.
    const int32_t n = static_cast<int32_t>(target.size()) - 1;
    const auto& between = columnsBetween();
    std::vector<int32_t> heights{start};
    int32_t h = start;
    int32_t resting = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t left = n - i - 1;  // columns after this one
        std::vector<int32_t> options;
        for (int32_t to = std::max(0, h - 2); to <= std::min(kHalfRows, h + 2); ++to) {
            const bool level = (i == 0 && flatFirst) || (i == n - 1 && flatLast);
            const Bounds& b = bounds[static_cast<size_t>(i + 1)];
            // bounds is indexed by the edge this column leaves at, i + 1, not by the column
            // itself.
            if (!canMove(h, to) || (level && to != h) || to < b.low || to > b.high) {
                continue;
            }
            // The end must stay in reach, the last column level when it has to be.
            const int32_t needed = between[to][end] + (flatLast && to != end && left > 0 ? 1 : 0);
            if (needed <= left) {
                options.push_back(to);
            }
        }
        if (options.empty()) {
            // A dead end fails the whole walk; there is no backtracking.
            return {};
        }
        int32_t next = options.front();
        const bool canStay = std::find(options.begin(), options.end(), h) != options.end();
        // After a move the surface holds its height for rest columns when it may, which spaces
        // slopes apart.
        if (resting > 0 && canStay) {
            next = h;
            --resting;
        } else {
            const int32_t want = target[static_cast<size_t>(i + 1)];
            int32_t best = 1 << 20;
            int32_t ties = 0;
            for (int32_t to : options) {
                const int32_t miss = std::abs(to - want);
                if (miss < best) {
                    best = miss;
                    next = to;
                    ties = 1;
                } else if (miss == best && random.between(0, ties++) == 0) {
                    next = to;
                }
            }
            if (next != h) {
                resting = rest;
            }
        }
        heights.push_back(next);
        h = next;
    }
    return heights;
}

bool Builder::surface(int32_t column, bool floor, int32_t from, int32_t to) {
    int32_t row = 0;
    // A surface that stays on a row boundary needs no tile: the squares alone reach it.
    if (from == to && from % 2 == 0) {
        row = floor ? from / 2 : from / 2 - 1;  // the last row of rock; none at the edges
    } else {
        const std::vector<SurfaceTile> tiles = surfaceTiles(floor, from, to);
        if (tiles.empty()) {
            return false;
        }
        const SurfaceTile& tile =
            tiles[static_cast<size_t>(random_.between(0, static_cast<int32_t>(tiles.size()) - 1))];
        if (!put(tile.row, column, tile.type)) {
            return false;
        }
        // Squares start on the tile's solid side, one row below a floor tile or one row above a
        // ceiling tile.
        row = floor ? tile.row + 1 : tile.row - 1;
    }
    if (floor) {
        // Rows outside the level are skipped, so a row past the edge lays nothing. A failed put
        // returns at once, and the cells already laid stay laid.
        for (int32_t r = row; r < kRows; ++r) {
            if (r >= 0 && !put(r, column, SQUARE_0)) {
                return false;
            }
        }
    } else {
        for (int32_t r = row; r >= 0; --r) {
            if (r < kRows && !put(r, column, SQUARE_0)) {
                return false;
            }
        }
    }
    return true;
}

bool Builder::put(int32_t row, int32_t column, TileType type) {
    if (cave_.at(row, column) != EMPTY) {
        return false;
    }
    cave_.set(row, column, type);
    return true;
}

TileType Builder::joining(EdgeRock left, EdgeRock right) {
    // Two open edges give an empty cell. EMPTY itself is never a candidate, because the scan
    // starts at type 1.
    if (left == kNoRock && right == kNoRock) {
        return EMPTY;
    }
    std::vector<TileType> found;
    for (int32_t t = 1; t < kTileTypeCount; ++t) {
        const TileType type = static_cast<TileType>(t);
        if (leftEdge(type) == left && rightEdge(type) == right) {
            found.push_back(type);
        }
    }
    if (found.empty()) {
        return EMPTY;
    }
    // A uniform pick among every tile type whose edges match.
    return found[static_cast<size_t>(random_.between(0, static_cast<int32_t>(found.size()) - 1))];
}

int32_t ceilingOf(uint32_t rock) {
    int32_t h = 0;
    // The ceiling is the count of solid bits from the top, stopping at the first gap.
    while (h < kHalfRows && (rock >> h & 1u) != 0) {
        ++h;
    }
    return h;
}
int32_t floorOf(uint32_t rock) {
    int32_t h = kHalfRows;
    while (h > 0 && (rock >> (h - 1) & 1u) != 0) {
        --h;
    }
    return h;
}
uint32_t bandsOf(int32_t ceiling, int32_t floor) {
    // Example: ceiling 2 and floor 5 set bits 0, 1 and every bit from 5 up to kHalfRows - 1.
    return ((1u << ceiling) - 1) | (kAllRock & ~((1u << floor) - 1));
}
EdgeRock rowOf(uint32_t rock, int32_t row) {
    // Each level row covers two half-row bits: the lower bit is its upper half and the higher bit
    // its lower half, matching EdgeRock.
    return static_cast<EdgeRock>(rock >> (2 * row) & 3u);
}

Plan planOf(Random& random, int32_t tightness) {
    Plan plan;
    plan.tightness = tightness;
    plan.narrowest = lerp(7, 4, tightness);
    // Example: at tightness 0 narrowest is 7 and rest is 3 or 4; at kTightest they are 4 and 0 or
    // 1.
    plan.rest = std::max(0, lerp(3, 0, tightness) + random.between(0, 1));
    // Each seed has a way of its own: more winding and roomier, or straighter and tighter,
    // than others at the same tightness.
    const int32_t swing = std::max(0, lerp(1, 5, tightness) + random.between(-1, 2));
    const int32_t roomiest = lerp(12, 6, tightness) + random.between(-1, 1);
    int32_t column = 0;
    while (column <= kColumns) {
        const int32_t length = std::max(2, lerp(10, 3, tightness) + random.between(-2, 2));
        const int32_t centre = kHalfRows / 2 + random.between(-swing, swing);
        const int32_t opening =
            random.between(plan.narrowest + 1, std::max(plan.narrowest + 1, roomiest));
        // Runs of at least two columns share one centre and one opening. The last run is clipped
        // so that exactly kColumns + 1 entries are written.
        for (int32_t c = column; c < column + length && c <= kColumns; ++c) {
            plan.centre[static_cast<size_t>(c)] = centre;
            plan.opening[static_cast<size_t>(c)] = opening;
        }
        column += length;
    }
    return plan;
}

}  // namespace generator::shaping
