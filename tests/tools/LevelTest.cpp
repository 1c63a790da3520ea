// The committed levels are caves the robot can fly through, the second harder than the first,
// and the level builder refuses plans and levels that are not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "WordLines.h"
#include "level_0.h"
#include "cave_rules.h"
#include "tile_shapes.h"
#include "tile_types.h"

namespace {

using asset_gen::CavePlan;
using asset_gen::fall;
using asset_gen::flat;
using asset_gen::LevelGrid;
using asset_gen::rise;
using S = asset_gen::Shape;

// The two levels that each CommittedLevel test runs on. The second-cave test takes index 0 as the
// easier cave and index 1 as the harder one.
const char* const kLevelFiles[] = {"data/levels/level_0.lvl", "data/levels/level_1.lvl"};
constexpr int kColumns = 64;
constexpr int kRows = 8;
// Pixels per tile side. A level is therefore 64 × 64 = 4096 pixels wide and 8 × 64 = 512 high, and
// row r spans y = 64r up to 64(r + 1).
constexpr int kSide = 64;
// The least height, in pixels, allowed between ceiling and floor at any sample: 3 × 64 = 192.
constexpr int kThreeRows = 3 * kSide;

// The surface of every tile that bounds the cave: its depth below the tile's top edge at the
// left edge, the middle and the right edge. Floors are solid below it, ceilings above. Taken
// from the outlines the tile pictures are drawn from (whose rock the tile picture tests hold
// to the rules of the cave), so that the openings measured here are the ones a player sees.
struct Edge {
    std::string name;
    bool floor;
    int depth[3];
};

const std::vector<Edge>& edges() {
    // Built on the first call and then shared by every test. It holds one entry for each shape and
    // rotation that outlineOf gives an outline for, so a tile with no outline never counts as a
    // surface.
    static const std::vector<Edge> all = [] {
        std::vector<Edge> found;
        for (int shape = 0; shape < asset_gen::kShapes; ++shape) {
            for (int rotation = 0; rotation < asset_gen::kRotations; ++rotation) {
                const auto outline = asset_gen::outlineOf(static_cast<S>(shape), rotation);
                if (outline) {
                    found.push_back({asset_gen::tileName(static_cast<S>(shape), rotation),
                                     outline->floor,
                                     {outline->y0, outline->y32, outline->y64}});
                }
            }
        }
        return found;
    }();
    return all;
}

// Matches both the name and the side. A floor tile searched for as a ceiling gives nullptr, and
// openingOf then treats that row as open from edge to edge.
const Edge* edgeOf(const std::string& name, bool floor) {
    for (const Edge& edge : edges()) {
        if (name == edge.name && edge.floor == floor) {
            return &edge;
        }
    }
    return nullptr;
}

// rfind starting at position 0 can only find a match at the front, so this is true exactly when
// text begins with prefix.
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Where the ceiling band ends and the floor band begins in one column, at its left edge, middle
// and right edge; `problem` says what is wrong when the column is not rock, ceiling, open space,
// floor, rock from top to bottom.
struct ColumnOpening {
    int top[3] = {0, 0, 0};
    int bottom[3] = {0, 0, 0};
    std::string problem;
};

ColumnOpening openingOf(const LevelGrid& level, int column) {
    ColumnOpening o;
    // Trims rock from the top. When every row is rock, first ends at kRows and the ceiling lookup
    // below is skipped.
    int first = 0;
    while (first < kRows && startsWith(level[first][column], "square_")) {
        ++first;
    }
    // Trims rock from the bottom, but never above first, so last stays at or below the topmost
    // open row.
    int last = kRows - 1;
    while (last >= first && startsWith(level[last][column], "square_")) {
        --last;
    }
    const Edge* ceiling = first < kRows ? edgeOf(level[first][column], false) : nullptr;
    const Edge* floor = last >= 0 ? edgeOf(level[last][column], true) : nullptr;
    for (int s = 0; s < 3; ++s) {
        // Without a ceiling edge, the opening starts at the top of row first. Example: with a
        // floor tile at depth 32 in row 5, bottom = 5 × 64 + 32 = 352. With no floor edge there,
        // all of row 5 is open and bottom = 6 × 64 = 384.
        o.top[s] = first * kSide + (ceiling != nullptr ? ceiling->depth[s] : 0);
        o.bottom[s] = floor != nullptr ? last * kSide + floor->depth[s] : (last + 1) * kSide;
    }
    // Checks the rows strictly between the two surface rows. A row with no surface tile is
    // included in the check. Each offending row overwrites problem, so only the lowest one is
    // reported.
    for (int row = first + (ceiling != nullptr ? 1 : 0); row <= last - (floor != nullptr ? 1 : 0);
         ++row) {
        const std::string& name = level[row][column];
        if (name != "empty" && !startsWith(name, "curve_")) {
            o.problem = name + " in the open space, row " + std::to_string(row);
        }
    }
    return o;
}

LevelGrid committedLevel(const char* file) {
    return wordLines(readWhole(file));
}

// Each committed level, by its file.
class CommittedLevel : public testing::TestWithParam<const char*> {
protected:
    // Reads the file named by the current parameter again on every call.
    LevelGrid committedLevel() const { return ::committedLevel(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(LevelTest, CommittedLevel, testing::ValuesIn(kLevelFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // "data/levels/" is 12 characters long, so substr(12, 7) of
                             // "data/levels/level_0.lvl" gives "level_0".
                             return std::string(info.param).substr(12, 7);  // level_0, level_1
                         });

TEST_P(CommittedLevel, FileIsEightLinesOfSixtyFourTileNames) {
    const std::string text = readWhole(GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    // Checks the layout of the text: it ends in a newline, has no carriage returns, no double
    // spaces, and no space at the start or end of any line.
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find("  "), std::string::npos);
    EXPECT_EQ(text.find(" \n"), std::string::npos);
    EXPECT_EQ(text.find("\n "), std::string::npos);
    EXPECT_NE(text.front(), ' ');

    // Every name the tile types define. The count check below rejects any cell whose word is not
    // one of them.
    std::set<std::string> known;
    for (const asset_gen::TileType& type : asset_gen::tileTypes()) {
        known.insert(type.name);
    }
    const LevelGrid level = committedLevel();
    ASSERT_EQ(level.size(), static_cast<std::size_t>(kRows));
    for (int row = 0; row < kRows; ++row) {
        ASSERT_EQ(level[row].size(), static_cast<std::size_t>(kColumns)) << "row " << row;
        for (const std::string& name : level[row]) {
            EXPECT_EQ(known.count(name), 1u) << name << " in row " << row;
        }
    }
}

TEST_P(CommittedLevel, RobotStartsInOpenSky) {
    const LevelGrid level = committedLevel();
    ASSERT_EQ(level.size(), static_cast<std::size_t>(kRows));
    // The robot's box is x 128..160, y 192..213: column 2, row 3, with room all around.
    for (int row = 2; row <= 5; ++row) {
        // Columns 0..6 and rows 2..5 span x 0..448 and y 128..384. This leaves the box at least a
        // tile of empty cells above and below it, two tiles behind it and several ahead.
        for (int column = 0; column <= 6; ++column) {
            EXPECT_EQ(level[row].at(column), "empty") << "column " << column << ", row " << row;
        }
    }
}

TEST_P(CommittedLevel, EveryColumnIsOpenThreeRowsAndJoinsTheNextAcrossTheSeam) {
    const LevelGrid level = committedLevel();
    ASSERT_EQ(level.size(), static_cast<std::size_t>(kRows));
    std::vector<ColumnOpening> openings;
    for (int column = 0; column < kColumns; ++column) {
        ASSERT_EQ(level[0].size(), static_cast<std::size_t>(kColumns));
        openings.push_back(openingOf(level, column));
        const ColumnOpening& o = openings.back();
        EXPECT_EQ(o.problem, "") << "column " << column;
        for (int s = 0; s < 3; ++s) {
            // top is above 0 only when something lies over the opening. bottom is under 512 only
            // when a floor edge or rock lies under it.
            EXPECT_GT(o.top[s], 0) << "no ceiling band in column " << column;
            EXPECT_LT(o.bottom[s], kRows * kSide) << "no floor band in column " << column;
            // Sample s sits at x = 32s inside the column, so at 0, 32 and 64.
            EXPECT_GE(o.bottom[s] - o.top[s], kThreeRows)
                << "column " << column << ", x " << 32 * s;
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        const ColumnOpening& here = openings[column];
        // The modulo pairs column 63 with column 0, so the cave's end has to meet its start.
        const ColumnOpening& next = openings[(column + 1) % kColumns];
        // Compares the right-edge sample of this column with the left-edge sample of the next
        // column.
        EXPECT_EQ(here.top[2], next.top[0]) << "ceiling from column " << column;
        EXPECT_EQ(here.bottom[2], next.bottom[0]) << "floor from column " << column;
        // A column moves its surfaces by half a row or a full row at most.
        EXPECT_LE(std::abs(here.top[2] - here.top[0]), kSide) << "column " << column;
        EXPECT_LE(std::abs(here.bottom[2] - here.bottom[0]), kSide) << "column " << column;
    }
}

TEST_P(CommittedLevel, UsesEverySurfaceTileAndAFewCurves) {
    const LevelGrid level = committedLevel();
    std::multiset<std::string> used;
    for (const std::vector<std::string>& row : level) {
        used.insert(row.begin(), row.end());
    }
    // The lying walls and the twenty slopes and cliffs.
    ASSERT_EQ(edges().size(), 22u);
    // The list of edges holds each shape and rotation once, so this demands at least one cell of
    // every surface tile.
    for (const Edge& edge : edges()) {
        EXPECT_GE(used.count(edge.name), 1u) << edge.name;
    }
    int curves = 0;
    // used is a multiset, so this counts cells rather than distinct curve names.
    for (const std::string& name : used) {
        curves += startsWith(name, "curve_") ? 1 : 0;
    }
    EXPECT_GE(curves, 1);
    EXPECT_LE(curves, 6);
}

// The second cave asks more of a pilot: less room between roof and floor on average, and more
// slopes and cliffs to follow.
TEST(LevelTest, TheSecondCaveIsNarrowerAndBendsMoreThanTheFirst) {
    struct Measure {
        double meanOpening = 0.0;  // pixels, over the three samples of every column
        int surfaces = 0;          // slope and cliff tiles
    };
    auto measure = [](const LevelGrid& level) {
        Measure m;
        for (int column = 0; column < kColumns; ++column) {
            const ColumnOpening o = openingOf(level, column);
            for (int s = 0; s < 3; ++s) {
                // Each of the 3 × 64 = 192 samples is divided by 192 as it is added, so the sum
                // ends up as the mean.
                m.meanOpening += (o.bottom[s] - o.top[s]) / (3.0 * kColumns);
            }
        }
        for (const std::vector<std::string>& row : level) {
            for (const std::string& name : row) {
                m.surfaces += startsWith(name, "slope_") || startsWith(name, "cliff_") ? 1 : 0;
            }
        }
        return m;
    };
    const LevelGrid first = committedLevel(kLevelFiles[0]);
    const LevelGrid second = committedLevel(kLevelFiles[1]);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kRows));
    ASSERT_EQ(second.size(), static_cast<std::size_t>(kRows));
    const Measure a = measure(first);
    const Measure b = measure(second);
    // kSide / 2 is 32. For example, a first cave averaging 300 pixels needs the second cave to
    // average below 268.
    EXPECT_LT(b.meanOpening, a.meanOpening - kSide / 2) << "at least half a row narrower";
    EXPECT_GT(b.surfaces, a.surfaces);
}

// Only std::runtime_error and types derived from it are turned into their text. Any other
// exception leaves the test. The result is "(no failure)" when action returns normally.
std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "(no failure)";
}

// Rock in row 0, five open rows, rock in rows 6 and 7.
CavePlan plainTunnel() {
    CavePlan plan;
    // Ceiling and floor are given in half rows of 32 pixels. Here 2 puts the ceiling at y = 64 and
    // 12 puts the floor at y = 384, and flat(kColumns) keeps both level across all 64 columns.
    plan.ceiling = 2;
    plan.floor = 12;
    plan.ceilingSteps = {flat(kColumns)};
    plan.floorSteps = {flat(kColumns)};
    return plan;
}

TEST(LevelTest, BuilderFillsRockBehindEachSurface) {
    // In the middle case, the ceiling at 3 × 32 = 96 lies halfway down row 1, so row 1 holds
    // wall_270 under the rock of row 0. The floor at 11 × 32 = 352 puts wall_90 in row 5.
    const struct {
        int ceiling;
        int floor;
        std::vector<std::string> column;
    } cases[] = {
        {2, 12, {"square_0", "empty", "empty", "empty", "empty", "empty", "square_0", "square_0"}},
        {3,
         11,
         {"square_0", "wall_270", "empty", "empty", "empty", "wall_90", "square_0", "square_0"}},
        {4, 14, {"square_0", "square_0", "empty", "empty", "empty", "empty", "empty", "square_0"}},
    };
    for (const auto& c : cases) {
        CavePlan plan = plainTunnel();
        plan.ceiling = c.ceiling;
        plan.floor = c.floor;
        const LevelGrid level = asset_gen::buildCave(plan);
        ASSERT_EQ(level.size(), static_cast<std::size_t>(kRows));
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                EXPECT_EQ(level[row].at(column), c.column[row])
                    << "ceiling " << c.ceiling << ", floor " << c.floor << ", column " << column;
            }
        }
    }
}

TEST(LevelTest, BuilderPicksTheTileThatGoesTheRightWay) {
    // A surface starts at `start` half rows, moves at column 10 and moves back at column 21.
    const struct {
        bool floor;
        int start;
        asset_gen::Step first;
        // The row that holds the move. A floor at 12 (y = 384) that rises by a moderate slope ends
        // at y = 320, as the seam case further down shows, and its tile sits in row 5, which spans
        // 320..384.
        int firstRow;
        const char* firstTile;
        asset_gen::Step second;
        int secondRow;
        const char* secondTile;
    } cases[] = {
        {true, 12, rise(S::SlopeModerate), 5, "slope_moderate_90", fall(S::SlopeModerate), 5,
         "slope_moderate_0"},
        {true, 11, fall(S::SlopeGradual), 5, "slope_gradual_0", rise(S::SlopeSteep), 5,
         "slope_steep_90"},
        {true, 11, rise(S::CliffSteep), 5, "cliff_steep_90", fall(S::CliffGradual), 5,
         "cliff_gradual_0"},
        {true, 12, fall(S::CliffSteep), 6, "cliff_steep_0", rise(S::CliffGradual), 6,
         "cliff_gradual_90"},
        {true, 12, fall(S::SlopeSteep), 6, "slope_steep_0", rise(S::SlopeGradual), 6,
         "slope_gradual_90"},
        {false, 2, fall(S::SlopeSteep), 1, "slope_steep_180", rise(S::SlopeModerate), 1,
         "slope_moderate_270"},
        {false, 4, rise(S::SlopeGradual), 1, "slope_gradual_270", fall(S::SlopeModerate), 1,
         "slope_moderate_180"},
        {false, 4, rise(S::CliffSteep), 1, "cliff_steep_270", fall(S::CliffGradual), 1,
         "cliff_gradual_180"},
        {false, 3, rise(S::SlopeSteep), 1, "slope_steep_270", fall(S::SlopeGradual), 1,
         "slope_gradual_180"},
        {false, 2, fall(S::CliffSteep), 1, "cliff_steep_180", rise(S::CliffGradual), 1,
         "cliff_gradual_270"},
    };
    for (const auto& c : cases) {
        // The steps add up to 10 + 1 + 10 + 1 + 42 = 64 columns, which puts the first move in
        // column 10 and the second in column 21.
        CavePlan plan = plainTunnel();
        (c.floor ? plan.floor : plan.ceiling) = c.start;
        (c.floor ? plan.floorSteps : plan.ceilingSteps) = {flat(10), c.first, flat(10), c.second,
                                                           flat(42)};
        // level stays empty if buildCave throws, which is why the size check below guards the at()
        // reads.
        LevelGrid level;
        EXPECT_EQ(failureOf([&] { level = asset_gen::buildCave(plan); }), "(no failure)")
            << c.firstTile;
        if (level.size() == static_cast<std::size_t>(kRows)) {
            EXPECT_EQ(level[c.firstRow].at(10), c.firstTile);
            EXPECT_EQ(level[c.secondRow].at(21), c.secondTile);
        }
    }
}

TEST(LevelTest, BuilderRefusesPlansThatMakeNoSoundCave) {
    const struct {
        const char* what;
        std::function<void(CavePlan&)> change;
        // This is a piece the message must contain, not the whole message. For example, a floor of
        // 7 under a ceiling of 2 leaves (7 − 2) × 32 = 160 pixels, under the 192 required.
        const char* failure;
    } cases[] = {
        {"floor one column short", [](CavePlan& p) { p.floorSteps = {flat(kColumns - 1)}; },
         "cover only 63 columns"},
        {"ceiling one column long",
         [](CavePlan& p) {
             // 60 + 5 = 65 columns, one more than the level has.
             p.ceilingSteps = {flat(60), flat(5)};
         },
         "do not fit"},
        {"a half-row slope from a row boundary",
         [](CavePlan& p) {
             // The floor starts at 12, on a row boundary. The accepted gradual fall of a floor
             // starts at 11 instead.
             p.floorSteps = {flat(10), fall(S::SlopeGradual), flat(53)};
         },
         "cannot go on as slope_gradual_0"},
        {"a wall as a move",
         [](CavePlan& p) {
             p.floorSteps = {flat(10), rise(S::Wall), flat(53)};
         },
         "wall is not a slope or a cliff"},
        {"a floor left higher at the seam",
         [](CavePlan& p) {
             // The floor rises by one row and never comes back, so column 63 ends at 384 − 64 =
             // 320 while column 0 starts at 384.
             p.floorSteps = {flat(10), rise(S::SlopeModerate), flat(53)};
         },
         "column 63: the floor ends at y = 320 but goes on at y = 384"},
        {"a ceiling that moves again at once",
         [](CavePlan& p) {
             // 10 + 1 + 1 + 1 + 51 = 64 columns. The ceiling moves at column 10, stays flat only
             // in column 11, and moves again at column 12.
             p.ceilingSteps = {flat(10), fall(S::SlopeModerate), flat(1), rise(S::SlopeModerate),
                               flat(51)};
         },
         "column 12: the ceiling moves again after only 1 flat columns"},
        {"too little room", [](CavePlan& p) { p.floor = 7; },
         "only 160 pixels between ceiling and floor"},
        {"ceiling and floor in one cell", [](CavePlan& p) { p.floor = 1; }, "meet in row 0"},
        {"no floor band", [](CavePlan& p) { p.floor = 16; },
         "no single opening between a ceiling band and a floor band"},
        {"an ornament over rock",
         [](CavePlan& p) {
             // The plain tunnel has rock in row 7 of every column, so the ornament would cover
             // square_0.
             p.ornaments = {{5, 7, "curve_convex_0"}};
         },
         "cannot put curve_convex_0 over square_0"},
        {"a square as an ornament",
         [](CavePlan& p) {
             p.ornaments = {{5, 5, "square_0"}};
         },
         "cannot put square_0 over empty"},
        {"a floating ornament",
         [](CavePlan& p) {
             // Row 3 lies in the middle of the plain tunnel's opening, with no square touching it
             // from above or below.
             p.ornaments = {{5, 3, "curve_convex_0"}};
         },
         "neither rests on nor hangs from a square"},
        {"an ornament in a tight column",
         [](CavePlan& p) {
             p.ceiling = 3;
             // The ceiling at 96 and floor at 320 leave 224 pixels, above the 192 minimum, yet an
             // ornament in row 4 is still refused.
             p.floor = 10;
             p.ornaments = {{5, 4, "curve_concave_0"}};
         },
         "crowds the opening"},
        {"a blocked start",
         [](CavePlan& p) {
             // The area reaches into row 0, which the plain tunnel fills with rock.
             p.keepClear = {0, 6, 0, 1};
         },
         "row 0 must stay empty"},
    };
    // The unchanged plan builds without error, so each failure below comes only from its own
    // change.
    ASSERT_EQ(failureOf([] { asset_gen::buildCave(plainTunnel()); }), "(no failure)");
    for (const auto& c : cases) {
        CavePlan plan = plainTunnel();
        c.change(plan);
        const std::string failure = failureOf([&plan] { asset_gen::buildCave(plan); });
        EXPECT_NE(failure.find(c.failure), std::string::npos) << c.what << ": " << failure;
    }
}

TEST(LevelTest, CheckerReadsTheLevelTileByTile) {
    const LevelGrid designed = asset_gen::buildCave(asset_gen::levelZeroPlan());
    // The designed level passes the check first, so each failure below comes from the single cell
    // that was changed.
    ASSERT_EQ(failureOf([&] { asset_gen::checkCave(designed, asset_gen::kLevelZeroStart); }),
              "(no failure)");
    const struct {
        const char* what;
        int column;
        int row;
        const char* tile;
        const char* failure;
    } cases[] = {
        {"a square in the open", 30, 3, "square_0", "column 30: no single opening"},
        {"a floor that drops in", 7, 6, "slope_gradual_0",
         "column 6: the floor ends at y = 448 but goes on at y = 416"},
        {"a ceiling cut short", 21, 1, "empty",
         "column 20: the ceiling ends at y = 128 but goes on at y = 64"},
        {"an upright wall", 30, 3, "wall_0", "no place in a cave for a tile named \"wall_0\""},
        {"an unknown tile", 30, 3, "lava", "no place in a cave for a tile named \"lava\""},
    };
    for (const auto& c : cases) {
        LevelGrid level = designed;
        // Changes one cell of a copy. A seam fault is reported at the column to the left of the
        // change: a slope put in column 7 fails at column 6, and emptying row 1 of column 21 fails
        // at column 20.
        level.at(c.row).at(c.column) = c.tile;
        const std::string failure =
            failureOf([&level] { asset_gen::checkCave(level, asset_gen::kLevelZeroStart); });
        EXPECT_NE(failure.find(c.failure), std::string::npos) << c.what << ": " << failure;
    }

    // Cells kept clear for the start: the floor's ledge in row 7 may not be among them.
    asset_gen::CellArea downToTheFloor = asset_gen::kLevelZeroStart;
    // Stretches the start area down to row 7, where column 0 holds the floor's ledge, so the check
    // has to fail.
    downToTheFloor.lastRow = 7;
    const std::string failure = failureOf([&] { asset_gen::checkCave(designed, downToTheFloor); });
    EXPECT_NE(failure.find("column 0: row 7 must stay empty"), std::string::npos) << failure;
}

}  // namespace
