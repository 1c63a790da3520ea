/*
 * Adds shapes on top of a cave's course. addDents edits the course's height arrays before they
 * become tiles: it pushes a level run of edges into the open and keeps each dent only if the
 * opening stays at least the plan's narrowest. addFeatures works on the tiled cave. Features holds
 * references to that cave, the shared Random, the fill marks and the plan; it reads each column's
 * edge rock through leftRock and rightRock and writes islands, pillars and curves straight into
 * the tiles. After each try the cave is compared with a copy taken before it, and the try is
 * undone if it brought in a misjoin.
 */
#include "generator/CaveFeatures.h"

#include <algorithm>
#include <vector>

#include "generator/TileShapes.h"

namespace generator::shaping {

namespace {

// The least room above an island and below it, in half rows: three rows in the roomiest cave,
// two in the tightest.
constexpr int32_t kRoomiestIslandClearance = 6;
constexpr int32_t kTightestIslandClearance = 4;

// Curves, islands and upright walls: placed where they join their neighbours, else left out.
class Features {
public:
    Features(Cave& cave, Random& random, const std::vector<bool>& fill, const Plan& plan)
        : cave_(cave), random_(random), fill_(fill), plan_(plan) {}

    // The open half rows of a column at both its edges.
    uint32_t open(int32_t column) const {
        // A half row is open when neither edge of the column has rock in it; the complement of
        // this mask is the column's rock.
        return kAllRock & ~(leftRock(cave_, column) | rightRock(cave_, column));
    }
    bool rowOpen(int32_t column, int32_t row) const {
        // A row is open only when its tile is empty and both its half rows are open at both edges.
        return cave_.at(row, column) == EMPTY && rowOf(open(column), row) == kFullRock;
    }
    int32_t openingOf(int32_t column) const {
        const uint32_t rock = kAllRock & ~open(column);
        // The opening in half rows, between the ceiling and floor that ceilingOf and floorOf find
        // in the column's rock.
        return floorOf(rock) - ceilingOf(rock);
    }
    bool fillColumn(int32_t column) const { return fill_[static_cast<size_t>(wrap(column))]; }
    // Brings any column, negative ones too, into 0 to kColumns - 1: wrap(-1) is kColumns - 1 and
    // wrap(kColumns) is 0.
    static int32_t wrap(int32_t column) { return (column % kColumns + kColumns) % kColumns; }

    // Room around an island: the rows above and below it open, each way past it roomy.
    bool roomForIsland(int32_t first, int32_t length, int32_t row, int32_t rows) const {
        // Checks the island's columns and one more on each side. Each must be a column to fill and
        // lie past the start room, and the rows from one above the island to one below it must be
        // open.
        for (int32_t c = first - 1; c <= first + length; ++c) {
            if (!fillColumn(c) || wrap(c) <= kStartRoomLastColumn) {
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
            // Row r's top lies at half row 2r, so the room above is 2 * row minus the ceiling, and
            // the room below is the floor minus 2 * (row + rows). Example: row 4 under a ceiling
            // at 2 leaves 6, just enough in the roomiest cave.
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
        // The first row tried is random; row 0 is never used, and the lowest placement still
        // leaves the last row below the island.
        const int32_t from = random_.between(1, kRows - 1 - rows);
        int32_t row = -1;
        for (int32_t k = 0; k < kRows - 1 - rows && row < 0; ++k) {
            // Cycles once through rows 1 to kRows - 1 - rows, starting at from, and stops at the
            // first row with room.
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
        // Middle tiles are square and the ends come from the tables. The lower row of a two-row
        // island uses the under tables, and each end of a one-row island switches to an under
        // shape three times in ten.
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
        // With this range, first + 2 never passes the last column.
        const int32_t first = random_.between(kStartRoomLastColumn + 1, kColumns - 3);
        const bool standing = random_.chance(50);
        const int32_t height = random_.chance(70) ? 1 : 2;
        int32_t surface = -1;
        for (int32_t c = first - 1; c <= first + 2; ++c) {
            if (!fillColumn(c)) {
                return;
            }
            const uint32_t rock = kAllRock & ~open(wrap(c));
            const int32_t h = standing ? floorOf(rock) : ceilingOf(rock);
            // All four columns must have their surface on a row boundary (an even half row), all
            // at one height, and must keep the plan's narrowest opening once the pillar's rows are
            // taken out; any miss ends this try with nothing changed.
            if (h % 2 != 0 || (surface >= 0 && h != surface) ||
                floorOf(rock) - ceilingOf(rock) - 2 * height < plan_.narrowest) {
                return;
            }
            surface = h;
        }
        for (int32_t k = 0; k < height; ++k) {
            // A standing pillar fills rows above the floor, so a floor at half row 10 gives row 4
            // and then row 3; a hanging one fills rows below the ceiling, starting at surface / 2.
            const int32_t row = standing ? surface / 2 - 1 - k : surface / 2 + k;
            if (row < 0 || row >= kRows) {
                return;
            }
            for (int32_t c = first - 1; c <= first + 2; ++c) {
                // Every row is checked in all four columns before any tile is set, so a pillar is
                // placed whole or not at all.
                if (!rowOpen(wrap(c), row)) {
                    return;
                }
            }
        }
        for (int32_t k = 0; k < height; ++k) {
            const int32_t row = standing ? surface / 2 - 1 - k : surface / 2 + k;
            // Only first and first + 1 get tiles; the columns on either side only had to be open.
            cave_.set(row, first, WALL_180);
            cave_.set(row, first + 1, WALL_0);
        }
    }

    // A curve resting on a square or hanging from one, in a roomy column.
    void curve() {
        const int32_t column = random_.between(kStartRoomLastColumn + 1, kColumns - 1);
        // The column must be one to fill, with at least two half rows more than the plan's
        // narrowest.
        if (!fillColumn(column) || openingOf(column) < plan_.narrowest + 2) {
            return;
        }
        const bool hanging = random_.chance(50);
        const uint32_t rock = kAllRock & ~open(column);
        const int32_t h = hanging ? ceilingOf(rock) : floorOf(rock);
        // The surface must lie on a row boundary and not at the very top or bottom, so that the
        // row beside it exists.
        if (h % 2 != 0 || h == 0 || h == kHalfRows) {
            return;
        }
        // Hanging takes the row just under the ceiling and resting takes the row just over the
        // floor: a floor at 10 gives row 4, and a ceiling at 4 gives row 2.
        const int32_t row = hanging ? h / 2 : h / 2 - 1;
        if (!rowOpen(column, row)) {
            return;
        }
        const Shape shape = random_.chance(50) ? Shape::CurveConvex : Shape::CurveConcave;
        // The second argument is 2 or 3 when hanging and 0 or 1 when resting.
        cave_.set(row, column, tileTypeOf(shape, (hanging ? 2 : 0) + random_.between(0, 1)));
    }

private:
    template <size_t N>
    TileType pick(const TileType (&from)[N]) {
        // Each entry is equally likely, drawn from the shared Random.
        return from[static_cast<size_t>(random_.between(0, static_cast<int32_t>(N) - 1))];
    }

    Cave& cave_;
    Random& random_;
    const std::vector<bool>& fill_;
    const Plan& plan_;
};

}  // namespace

void addDents(Random& random, const Plan& plan, Course& course, const std::vector<bool>& free,
              int32_t count) {
    // n is the count of columns, one less than the count of edges.
    const int32_t n = static_cast<int32_t>(course.ceiling.size()) - 1;
    for (int32_t tries = 0; count > 0 && tries < 40; ++tries) {
        const bool floor = random.chance(50);
        const bool deep = random.chance(35);
        const int32_t width = deep ? 4 : 2;
        // Drawn before the width check, so a skipped try still advances the sequence; every try
        // counts toward the 40, kept or not.
        const int32_t i = random.between(0, n - width);
        if (width > n) {
            continue;  // a stretch too short for it
        }
        std::vector<int32_t>& h = floor ? course.floor : course.ceiling;
        bool fits = true;
        // A dent needs width + 1 edges at one even height. Every edge but the last must be free,
        // so a dent can end on the stretch's last edge but never start on its first.
        for (int32_t k = i; k <= i + width && fits; ++k) {
            fits = h[static_cast<size_t>(k)] == h[static_cast<size_t>(i)] &&
                   h[static_cast<size_t>(i)] % 2 == 0 &&
                   (k == i + width || free[static_cast<size_t>(k)]);
        }
        if (!fits) {
            continue;
        }
        // Ceiling heights grow and floor heights shrink, both toward the open.
        const int32_t sign = floor ? -1 : 1;
        std::vector<int32_t> dented = h;
        for (int32_t k = 1; k < width; ++k) {
            // The depth rises by two half rows toward the middle: width 2 dents its middle edge by
            // 2, and width 4 gives 2, 4, 2, so a ceiling at 6 becomes 6, 8, 10, 8, 6.
            const int32_t depth = 2 * std::min(k, width - k);
            dented[static_cast<size_t>(i + k)] += sign * depth;
        }
        bool roomy = true;
        // Each dented height is measured against the other, untouched surface at every edge of the
        // dent.
        for (int32_t k = i; k <= i + width; ++k) {
            const int32_t c =
                floor ? course.ceiling[static_cast<size_t>(k)] : dented[static_cast<size_t>(k)];
            const int32_t f =
                floor ? dented[static_cast<size_t>(k)] : course.floor[static_cast<size_t>(k)];
            roomy = roomy && f - c >= plan.narrowest;
        }
        if (roomy) {
            // Only a dent that keeps the opening takes effect and uses up one of count.
            h = dented;
            --count;
        }
    }
}

void addFeatures(Cave& cave, Random& random, const std::vector<bool>& fill, const Plan& plan) {
    Features features(cave, random, fill, plan);
    const int32_t tries = 24;
    for (int32_t t = 0; t < tries; ++t) {
        // A copy taken before each try, to go back to.
        const Cave before = cave;
        // Three tries in ten make an island, three a pillar and four a curve.
        const int32_t kind = random.between(0, 9);
        if (kind < 3) {
            features.island();
        } else if (kind < 6) {
            features.pillar();
        } else {
            features.curve();
        }
        // A try is undone only when it brought a misjoin into a cave that had none; a cave already
        // misjoined keeps the feature.
        if (firstMisjoin(cave).column >= 0 && firstMisjoin(before).column < 0) {
            cave = before;
        }
    }
}

}  // namespace generator::shaping
