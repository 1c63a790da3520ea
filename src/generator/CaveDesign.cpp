#include "generator/CaveDesign.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "generator/TileShapes.h"

namespace generator {

namespace {

constexpr uint32_t kAllRock = (1u << kHalfRows) - 1;
// The least room above an island and below it, in half rows: three rows in the roomiest cave,
// two in the tightest.
constexpr int32_t kRoomiestIslandClearance = 6;
constexpr int32_t kTightestIslandClearance = 4;

// A straight line from `from` at tightness 0 to `to` at kTightest.
int32_t lerp(int32_t from, int32_t to, int32_t tightness) {
    return from + (to - from) * tightness / kTightest;
}

// --- Surfaces -------------------------------------------------------------------------------

// A surface goes on from one column's left edge to its right edge by at most a row, and by a
// full row only from a row boundary: the slopes and cliffs that move a surface by a half row
// enter or leave at a tile's middle.
bool canMove(int32_t from, int32_t to) {
    const int32_t by = std::abs(to - from);
    return by <= 1 || (by == 2 && from % 2 == 0);
}

// The fewest columns from one height to another.
const std::array<std::array<int32_t, kHalfRows + 1>, kHalfRows + 1>& columnsBetween() {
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

struct SurfaceTile {
    TileType type = EMPTY;
    int32_t row = 0;
};

// The tiles that carry a ceiling or a floor from height `from` to `to` across one column. A
// surface that stays on a row boundary needs none (squares up to it): an empty list.
std::vector<SurfaceTile> surfaceTiles(bool floor, int32_t from, int32_t to) {
    std::vector<SurfaceTile> tiles;
    for (int32_t t = 1; t < kTileTypeCount; ++t) {
        const std::optional<Outline> outline = outlineOf(static_cast<TileType>(t));
        if (!outline || outline->floor != floor) {
            continue;
        }
        const int32_t enters = outline->y0 / (playfield::kTileSize / 2);
        const int32_t leaves = outline->y64 / (playfield::kTileSize / 2);
        if ((from - enters) % 2 != 0) {
            continue;
        }
        const int32_t row = (from - enters) / 2;
        if (row >= 0 && row < kRows && 2 * row + leaves == to) {
            tiles.push_back({static_cast<TileType>(t), row});
        }
    }
    return tiles;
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
                          int32_t rest, bool flatFirst, bool flatLast) {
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
            return {};
        }
        int32_t next = options.front();
        const bool canStay = std::find(options.begin(), options.end(), h) != options.end();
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

// --- The cave in tiles ------------------------------------------------------------------------

class Builder {
public:
    Builder(Cave& cave, Random& random) : cave_(cave), random_(random) {}

    // Lays a surface through column `column`; false when a cell is taken already.
    bool surface(int32_t column, bool floor, int32_t from, int32_t to) {
        int32_t row = 0;
        if (from == to && from % 2 == 0) {
            row = floor ? from / 2 : from / 2 - 1;  // the last row of rock; none at the edges
        } else {
            const std::vector<SurfaceTile> tiles = surfaceTiles(floor, from, to);
            if (tiles.empty()) {
                return false;
            }
            const SurfaceTile& tile = tiles[static_cast<size_t>(
                random_.between(0, static_cast<int32_t>(tiles.size()) - 1))];
            if (!put(tile.row, column, tile.type)) {
                return false;
            }
            row = floor ? tile.row + 1 : tile.row - 1;
        }
        if (floor) {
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

    bool put(int32_t row, int32_t column, TileType type) {
        if (cave_.at(row, column) != EMPTY) {
            return false;
        }
        cave_.set(row, column, type);
        return true;
    }

    // A tile whose left and right edges show `left` and `right`; EMPTY for none.
    TileType joining(EdgeRock left, EdgeRock right) {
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
        return found[static_cast<size_t>(
            random_.between(0, static_cast<int32_t>(found.size()) - 1))];
    }

private:
    Cave& cave_;
    Random& random_;
};

// Where the rock of an edge ends at the top (the ceiling's height) and begins at the bottom
// (the floor's).
int32_t ceilingOf(uint32_t rock) {
    int32_t h = 0;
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
    return ((1u << ceiling) - 1) | (kAllRock & ~((1u << floor) - 1));
}
EdgeRock rowOf(uint32_t rock, int32_t row) {
    return static_cast<EdgeRock>(rock >> (2 * row) & 3u);
}

// The shape of a whole design, drawn once per seed: the course's targets along the level, and
// where features go.
struct Plan {
    int32_t tightness = 0;
    int32_t narrowest = 0;  // the least opening, in half rows
    std::array<int32_t, kColumns + 1> centre{};
    std::array<int32_t, kColumns + 1> opening{};
    int32_t rest = 0;
};

Plan planOf(Random& random, int32_t tightness) {
    Plan plan;
    plan.tightness = tightness;
    plan.narrowest = lerp(7, 4, tightness);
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
        for (int32_t c = column; c < column + length && c <= kColumns; ++c) {
            plan.centre[static_cast<size_t>(c)] = centre;
            plan.opening[static_cast<size_t>(c)] = opening;
        }
        column += length;
    }
    return plan;
}

// A dent of a surface into the open: a stalactite from a ceiling, a stalagmite from a floor, one
// or two rows deep, where the surface lies level on a row boundary. Heights at edges i.
void addDents(Random& random, const Plan& plan, Course& course, const std::vector<bool>& free,
              int32_t count) {
    const int32_t n = static_cast<int32_t>(course.ceiling.size()) - 1;
    for (int32_t tries = 0; count > 0 && tries < 40; ++tries) {
        const bool floor = random.chance(50);
        const bool deep = random.chance(35);
        const int32_t width = deep ? 4 : 2;
        const int32_t i = random.between(0, n - width);
        if (width > n) {
            continue;  // a stretch too short for it
        }
        std::vector<int32_t>& h = floor ? course.floor : course.ceiling;
        bool fits = true;
        for (int32_t k = i; k <= i + width && fits; ++k) {
            fits = h[static_cast<size_t>(k)] == h[static_cast<size_t>(i)] &&
                   h[static_cast<size_t>(i)] % 2 == 0 &&
                   (k == i + width || free[static_cast<size_t>(k)]);
        }
        if (!fits) {
            continue;
        }
        const int32_t sign = floor ? -1 : 1;
        std::vector<int32_t> dented = h;
        for (int32_t k = 1; k < width; ++k) {
            const int32_t depth = 2 * std::min(k, width - k);
            dented[static_cast<size_t>(i + k)] += sign * depth;
        }
        bool roomy = true;
        for (int32_t k = i; k <= i + width; ++k) {
            const int32_t c =
                floor ? course.ceiling[static_cast<size_t>(k)] : dented[static_cast<size_t>(k)];
            const int32_t f =
                floor ? dented[static_cast<size_t>(k)] : course.floor[static_cast<size_t>(k)];
            roomy = roomy && f - c >= plan.narrowest;
        }
        if (roomy) {
            h = dented;
            --count;
        }
    }
}

// Curves, islands and upright walls: placed where they join their neighbours, else left out.
class Features {
public:
    Features(Cave& cave, Random& random, const std::vector<bool>& fill, const Plan& plan)
        : cave_(cave), random_(random), fill_(fill), plan_(plan) {}

    // The open half rows of a column at both its edges.
    uint32_t open(int32_t column) const {
        return kAllRock & ~(leftRock(cave_, column) | rightRock(cave_, column));
    }
    bool rowOpen(int32_t column, int32_t row) const {
        return cave_.at(row, column) == EMPTY && rowOf(open(column), row) == kFullRock;
    }
    int32_t openingOf(int32_t column) const {
        const uint32_t rock = kAllRock & ~open(column);
        return floorOf(rock) - ceilingOf(rock);
    }
    bool fillColumn(int32_t column) const { return fill_[static_cast<size_t>(wrap(column))]; }
    static int32_t wrap(int32_t column) { return (column % kColumns + kColumns) % kColumns; }

    // Room around an island: the rows above and below it open, each way past it roomy.
    bool roomForIsland(int32_t first, int32_t length, int32_t row, int32_t rows) const {
        for (int32_t c = first - 1; c <= first + length; ++c) {
            if (!fillColumn(c) || wrap(c) <= 4) {
                return false;
            }
            for (int32_t r = row - 1; r <= row + rows; ++r) {
                if (!rowOpen(wrap(c), r)) {
                    return false;
                }
            }
            const uint32_t rock = kAllRock & ~open(wrap(c));
            const int32_t clearance =
                lerp(kRoomiestIslandClearance, kTightestIslandClearance, plan_.tightness);
            if (2 * row - ceilingOf(rock) < clearance ||
                floorOf(rock) - 2 * (row + rows) < clearance) {
                return false;
            }
        }
        return true;
    }

    // A rock floating in the open: one row, or two, from two to five columns long.
    void island() {
        const int32_t length = random_.between(2, 5);
        const int32_t rows = random_.chance(40) ? 2 : 1;
        const int32_t first = random_.between(0, kColumns - 1);
        const int32_t from = random_.between(1, kRows - 1 - rows);
        int32_t row = -1;
        for (int32_t k = 0; k < kRows - 1 - rows && row < 0; ++k) {
            const int32_t r = 1 + (from - 1 + k) % (kRows - 1 - rows);
            if (roomForIsland(first, length, r, rows)) {
                row = r;
            }
        }
        if (row < 0) {
            return;
        }
        static const TileType kTopLeft[] = {SLOPE_MODERATE_90, CLIFF_GRADUAL_90, SLOPE_GRADUAL_90,
                                            WALL_180};
        static const TileType kTopRight[] = {SLOPE_MODERATE_0, SLOPE_STEEP_0, CLIFF_STEEP_0,
                                             WALL_0};
        static const TileType kUnderLeft[] = {SLOPE_MODERATE_180, SLOPE_STEEP_180, CLIFF_STEEP_180};
        static const TileType kUnderRight[] = {SLOPE_MODERATE_270, SLOPE_GRADUAL_270,
                                               CLIFF_GRADUAL_270};
        for (int32_t r = row; r < row + rows; ++r) {
            const bool under = rows == 2 && r == row + 1;
            const bool single = rows == 1;
            for (int32_t k = 0; k < length; ++k) {
                TileType type = SQUARE_0;
                if (k == 0) {
                    type = under ? pick(kUnderLeft) : pick(kTopLeft);
                    if (single && random_.chance(30)) {
                        type = pick(kUnderLeft);
                    }
                } else if (k == length - 1) {
                    type = under ? pick(kUnderRight) : pick(kTopRight);
                    if (single && random_.chance(30)) {
                        type = pick(kUnderRight);
                    }
                }
                cave_.set(r, wrap(first + k), type);
            }
        }
    }

    // An upright wall hanging from a level ceiling or standing on a level floor: a pillar a
    // tile wide, its two halves in two columns.
    void pillar() {
        const int32_t first = random_.between(5, kColumns - 3);
        const bool standing = random_.chance(50);
        const int32_t height = random_.chance(70) ? 1 : 2;
        int32_t surface = -1;
        for (int32_t c = first - 1; c <= first + 2; ++c) {
            if (!fillColumn(c)) {
                return;
            }
            const uint32_t rock = kAllRock & ~open(wrap(c));
            const int32_t h = standing ? floorOf(rock) : ceilingOf(rock);
            if (h % 2 != 0 || (surface >= 0 && h != surface) ||
                floorOf(rock) - ceilingOf(rock) - 2 * height < plan_.narrowest) {
                return;
            }
            surface = h;
        }
        for (int32_t k = 0; k < height; ++k) {
            const int32_t row = standing ? surface / 2 - 1 - k : surface / 2 + k;
            if (row < 0 || row >= kRows) {
                return;
            }
            for (int32_t c = first - 1; c <= first + 2; ++c) {
                if (!rowOpen(wrap(c), row)) {
                    return;
                }
            }
        }
        for (int32_t k = 0; k < height; ++k) {
            const int32_t row = standing ? surface / 2 - 1 - k : surface / 2 + k;
            cave_.set(row, first, WALL_180);
            cave_.set(row, first + 1, WALL_0);
        }
    }

    // A curve resting on a square or hanging from one, in a roomy column.
    void curve() {
        const int32_t column = random_.between(5, kColumns - 1);
        if (!fillColumn(column) || openingOf(column) < plan_.narrowest + 2) {
            return;
        }
        const bool hanging = random_.chance(50);
        const uint32_t rock = kAllRock & ~open(column);
        const int32_t h = hanging ? ceilingOf(rock) : floorOf(rock);
        if (h % 2 != 0 || h == 0 || h == kHalfRows) {
            return;
        }
        const int32_t row = hanging ? h / 2 : h / 2 - 1;
        if (!rowOpen(column, row)) {
            return;
        }
        const Shape shape = random_.chance(50) ? Shape::CurveConvex : Shape::CurveConcave;
        cave_.set(row, column, tileTypeOf(shape, (hanging ? 2 : 0) + random_.between(0, 1)));
    }

private:
    template <size_t N>
    TileType pick(const TileType (&from)[N]) {
        return from[static_cast<size_t>(random_.between(0, static_cast<int32_t>(N) - 1))];
    }

    Cave& cave_;
    Random& random_;
    const std::vector<bool>& fill_;
    const Plan& plan_;
};

}  // namespace

uint64_t Random::next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int32_t Random::between(int32_t low, int32_t high) {
    if (high <= low) {
        return low;
    }
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int32_t>(next() % span);
}

int32_t closedColumn(const Cave& author) {
    for (int32_t column = 0; column < kColumns; ++column) {
        if (leftRock(author, column) == kAllRock || rightRock(author, column) == kAllRock) {
            return column;
        }
    }
    return -1;
}

Design designCave(const Cave& author, uint64_t seed, int32_t tightness) {
    Design design;
    design.cave = author;
    design.blockedColumn = closedColumn(author);
    if (design.blockedColumn >= 0) {
        return design;
    }
    Random random(seed);
    const Plan plan = planOf(random, tightness);
    Cave& cave = design.cave;
    Builder builder(cave, random);

    std::vector<bool> fill(kColumns);
    int32_t authored = -1;  // an author's column, if any
    for (int32_t c = 0; c < kColumns; ++c) {
        fill[static_cast<size_t>(c)] = author.columnEmpty(c);
        if (!fill[static_cast<size_t>(c)]) {
            authored = c;
        }
    }

    // Each stretch of empty columns, from the column after an author's column; the whole ring
    // from column 0 when the author has built nothing.
    const int32_t begin = authored < 0 ? 0 : authored + 1;
    for (int32_t k = 0; k < kColumns; ++k) {
        const int32_t first = (begin + k) % kColumns;
        if (!fill[static_cast<size_t>(first)] ||
            (authored >= 0 && fill[static_cast<size_t>((first + kColumns - 1) % kColumns)])) {
            continue;
        }
        int32_t n = 0;
        while (n < kColumns && fill[static_cast<size_t>((first + n) % kColumns)]) {
            ++n;
        }
        k += n - 1;
        const bool ring = authored < 0;
        const int32_t before = (first + kColumns - 1) % kColumns;
        const int32_t after = (first + n) % kColumns;
        const uint32_t leftSide = ring ? 0 : rightRock(author, before);
        const uint32_t rightSide = ring ? 0 : leftRock(author, after);

        if (n == 1 && !ring) {
            // One column between two of the author's: a tile for each row that joins both.
            for (int32_t row = 0; row < kRows; ++row) {
                const EdgeRock l = rowOf(leftSide, row);
                const EdgeRock r = rowOf(rightSide, row);
                const TileType type = builder.joining(l, r);
                if (type == EMPTY && (l != kNoRock || r != kNoRock)) {
                    design.blockedColumn = first;
                    return design;
                }
                cave.set(row, first, type);
            }
            continue;
        }

        // The course's targets and bounds at each edge of the stretch.
        std::vector<int32_t> ceilingTarget(static_cast<size_t>(n + 1));
        std::vector<int32_t> floorTarget(ceilingTarget.size());
        std::vector<Bounds> ceilingBounds(ceilingTarget.size(), Bounds{1, kHalfRows - 1});
        std::vector<Bounds> floorBounds(ceilingTarget.size(), Bounds{1, kHalfRows - 1});
        for (int32_t i = 0; i <= n; ++i) {
            const size_t edge = static_cast<size_t>((first + i) % kColumns);
            const int32_t centre = plan.centre[edge];
            const int32_t opening = plan.opening[edge];
            ceilingTarget[static_cast<size_t>(i)] = centre - opening / 2;
            floorTarget[static_cast<size_t>(i)] = centre + (opening + 1) / 2;
            if (edge <= 5) {
                // The robot starts at rest in row 3 of column 2: room above it and below.
                ceilingBounds[static_cast<size_t>(i)].high = 5;
                floorBounds[static_cast<size_t>(i)].low = 11;
            }
        }
        int32_t ceilingStart = ceilingOf(leftSide);
        int32_t floorStart = floorOf(leftSide);
        int32_t ceilingEnd = ceilingOf(rightSide);
        int32_t floorEnd = floorOf(rightSide);
        if (ring) {
            ceilingStart = ceilingEnd = std::min(5, std::max(1, ceilingTarget.front()));
            floorStart = floorEnd = std::max(11, std::min(kHalfRows - 1, floorTarget.front()));
        }
        // The author's inner rock at an edge (an island's end, say) is met by a column that
        // keeps the surfaces level and closes that rock off.
        const bool capLeft = (leftSide & ~bandsOf(ceilingStart, floorStart)) != 0;
        const bool capRight = (rightSide & ~bandsOf(ceilingEnd, floorEnd)) != 0;
        for (Bounds& b : ceilingBounds) {
            b.low = std::min({b.low, ceilingStart, ceilingEnd});
            b.high = std::max({b.high, ceilingStart, ceilingEnd});
        }
        for (Bounds& b : floorBounds) {
            b.low = std::min({b.low, floorStart, floorEnd});
            b.high = std::max({b.high, floorStart, floorEnd});
        }
        design.troubleColumn =
            ring ? -1 : (floorStart - ceilingStart <= floorEnd - ceilingEnd ? before : after);
        Course course;
        course.ceiling = walk(random, ceilingStart, ceilingEnd, ceilingTarget, ceilingBounds,
                              plan.rest, capLeft, capRight);
        if (course.ceiling.empty()) {
            return design;
        }
        // The opening keeps the plan's least, except where it widens from the author's own
        // narrower one.
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t least = std::min({plan.narrowest, floorStart - ceilingStart + 2 * i,
                                            floorEnd - ceilingEnd + 2 * (n - i)});
            Bounds& b = floorBounds[static_cast<size_t>(i)];
            b.low = std::max(b.low, course.ceiling[static_cast<size_t>(i)] + least);
            b.low = std::min({b.low, floorEnd + (n - i), b.high});  // the end stays in reach
        }
        course.floor = walk(random, floorStart, floorEnd, floorTarget, floorBounds, plan.rest,
                            capLeft, capRight);
        if (course.floor.empty()) {
            return design;
        }
        std::vector<bool> dentable(static_cast<size_t>(n + 1), true);
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t edge = (first + i) % kColumns;
            dentable[static_cast<size_t>(i)] = edge > 5 && i > 0 && i < n;
        }
        addDents(random, plan, course, dentable, lerp(1, 6, tightness) + random.between(0, 2));

        for (int32_t i = 0; i < n; ++i) {
            const int32_t column = (first + i) % kColumns;
            const size_t at = static_cast<size_t>(i);
            if (!builder.surface(column, false, course.ceiling[at], course.ceiling[at + 1]) ||
                !builder.surface(column, true, course.floor[at], course.floor[at + 1])) {
                return design;
            }
        }
        // Close the author's inner rock off.
        for (int32_t row = 0; row < kRows; ++row) {
            if (capLeft) {
                const EdgeRock l = rowOf(leftSide & ~bandsOf(ceilingStart, floorStart), row);
                if (l != kNoRock && !builder.put(row, first, builder.joining(l, kNoRock))) {
                    return design;
                }
            }
            if (capRight) {
                const EdgeRock r = rowOf(rightSide & ~bandsOf(ceilingEnd, floorEnd), row);
                if (r != kNoRock &&
                    !builder.put(row, (first + n - 1) % kColumns, builder.joining(kNoRock, r))) {
                    return design;
                }
            }
        }
    }

    // The features, each kept only where it joins its neighbours.
    Features features(cave, random, fill, plan);
    const int32_t tries = 24;
    for (int32_t t = 0; t < tries; ++t) {
        const Cave before = cave;
        const int32_t kind = random.between(0, 9);
        if (kind < 3) {
            features.island();
        } else if (kind < 6) {
            features.pillar();
        } else {
            features.curve();
        }
        if (firstMisjoin(cave).column >= 0 && firstMisjoin(before).column < 0) {
            cave = before;
        }
    }
    design.made = true;
    design.troubleColumn = -1;
    return design;
}

}  // namespace generator
