// The shipped caves can be flown: the pilot finds inputs that carry the robot three times round
// each level without touching rock (PlanInTheGameTest.cpp has the game fly them).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CapturedOutput.h"
#include "LevelAtItsStart.h"
#include "pilot/Pilot.h"

namespace {

using pilot::findPassage;
using pilot::Flightplan;
using pilot::kFramesPerLoop;

constexpr int32_t kThreeLoops = 3 * kFramesPerLoop;
// A shipped level, level_0 unless a test loads another, the robot at its start.
using Passability = LevelAtItsStart;

// Each shipped level in turn.
class ShippedCave : public Passability, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { load(GetParam()); }
};

TEST_P(ShippedCave, CanBeFlownThreeTimesRound) {
    const Flightplan plan = findPassage(kPlayfieldPhysics, robot, *level, kThreeLoops);
    EXPECT_TRUE(plan.passable) << "every flight crashed by frame " << plan.framesFlown;
    RecordProperty("most flights at once", static_cast<int>(plan.mostFlights));
    RecordProperty("fewest flights at once", static_cast<int>(plan.fewestFlights));
    RecordProperty("fewest flights on a way through", static_cast<int>(plan.narrowestFlights));
    // A way through that only a handful of exact flights survive asks too much of a person.
    EXPECT_GE(plan.narrowestFlights, 20u)
        << "the way through is too narrow at column " << plan.narrowestColumn;
}

// A new round keeps the climb rule's phase and the level's scroll remainder from the round
// before, so a round can begin in any of 6 x 8 ways. Each can be flown a whole loop.
TEST_P(ShippedCave, CanBeFlownOnceRoundFromEveryWayARoundCanBegin) {
    const std::vector<pilot::Start> starts = pilot::everyStart();
    ASSERT_EQ(starts.size(), 48u);
    const Level pristine = *level;
    for (const pilot::Start& start : starts) {
        Level fresh = pristine;
        const Flightplan plan = findPassage(kPlayfieldPhysics, robot, fresh, kFramesPerLoop, start,
                                            pilot::Detail::Verdict);
        EXPECT_TRUE(plan.passable)
            << "climb rule at " << start.climbAccumulator << ", scrolled " << start.scrollRemainder
            << ": every flight crashed by frame " << plan.framesFlown;
    }
}

INSTANTIATE_TEST_SUITE_P(Passability, ShippedCave, testing::Values("level_0", "level_1"));

TEST_F(Passability, ACaveClosedByAColumnOfSquaresCannotBeFlown) {
    for (int32_t row = 0; row < level->rows; ++row) {
        level->insertTile(level->reader("square_0"), row, 20);
    }
    const Flightplan plan = findPassage(kPlayfieldPhysics, robot, *level, kThreeLoops);
    EXPECT_FALSE(plan.passable);
    // Every flight lasts until column 20, starting at x 1280, passes the robot's right edge at
    // x 160: the collision of frame n sees it at 1280 - 8 (n - 1), so the last frame flown
    // whole is 141 and every flight meets the squares in frame 142.
    EXPECT_EQ(plan.framesFlown, (20 * 64 - 160) / 8 + 1);
    EXPECT_EQ(plan.crashFrame, plan.framesFlown + 1);
    EXPECT_EQ(plan.crashColumn, 20);
    EXPECT_GE(plan.crashRow, 0);
    EXPECT_LT(plan.crashRow, level->rows);
    ASSERT_EQ(plan.frames.size(), static_cast<size_t>(plan.framesFlown));
    // The flights alive in the last frame flown are the longest there are.
    EXPECT_EQ(plan.frames.back().through, plan.frames.back().alive);
    // Every cell that stops one of them is listed once, the one named first, each in column 20
    // and within the rows the last flights' boxes take.
    ASSERT_FALSE(plan.crashCells.empty());
    EXPECT_EQ(plan.crashCells.front().row, plan.crashRow);
    EXPECT_EQ(plan.crashCells.front().column, plan.crashColumn);
    const std::vector<int32_t>& ys = plan.frames.back().throughY;
    const int32_t top = ys.front() / 64;
    const int32_t bottom = (ys.back() + robot.box.h - 1) / 64;
    std::vector<int32_t> rows;
    for (const flight::Cell& cell : plan.crashCells) {
        EXPECT_EQ(cell.column, 20);
        EXPECT_GE(cell.row, top);
        EXPECT_LE(cell.row, bottom);
        rows.push_back(cell.row);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end()) << "a cell listed twice";
    EXPECT_GT(plan.crashCells.size(), 1u) << "flights at several heights meet several cells";
}

// The same cave scrolled by 8 columns before the flight: its column 20 now stands in grid
// column 12, at x 768, so the flights meet it in frame (768 - 160) / 8 + 2 = 78; the rock is
// still named by the level's own column.
TEST_F(Passability, TheRockThatStopsTheFlightsIsNamedByTheLevelsOwnColumn) {
    for (int32_t row = 0; row < level->rows; ++row) {
        level->insertTile(level->reader("square_0"), row, 20);
    }
    for (int32_t step = 0; step < 8 * 64 / 8; ++step) {
        level->scroll(flight::kScrollPerFrame, 0);
    }
    ASSERT_EQ(level->firstColumn, 8);
    const Flightplan plan = findPassage(kPlayfieldPhysics, robot, *level, kThreeLoops);
    EXPECT_FALSE(plan.passable);
    EXPECT_EQ(plan.crashFrame, (12 * 64 - 160) / 8 + 2);
    EXPECT_EQ(plan.crashColumn, 20);
    ASSERT_FALSE(plan.frames.empty());
    EXPECT_EQ(plan.frames.front().column, 2 + 8);  // the robot starts over the level's column 10
}

// A wall of squares with one open cell in row 3 at column 30, in a cave otherwise open from
// row 1 to row 6: every way through squeezes through that cell, so the way is narrowest while
// the collision tests it, that is while the robot's centre is in column 29, 30 or 31. The
// collision tests only the row of the robot's centre, so there the centre must be in row 3.
TEST_F(Passability, TheWayIsNarrowestWhereTheCaveIsShut) {
    const Tile square = level->reader("square_0");
    const Tile empty = level->reader("empty");
    for (int32_t column = 0; column < level->columns; ++column) {
        for (int32_t row = 0; row < level->rows; ++row) {
            const bool rock = row == 0 || row == 7 || (column == 30 && row != 3);
            level->insertTile(rock ? square : empty, row, column);
        }
    }
    const Flightplan plan = findPassage(kPlayfieldPhysics, robot, *level, kFramesPerLoop);
    ASSERT_TRUE(plan.passable) << "crashed by frame " << plan.crashFrame;
    EXPECT_GE(plan.narrowestColumn, 29);
    EXPECT_LE(plan.narrowestColumn, 31);
    EXPECT_GT(plan.narrowestFlights, 0u);
    for (const pilot::FrameView& view : plan.frames) {
        EXPECT_LE(view.through, view.alive);
        EXPECT_LE(view.throughY.size(), view.through);
    }
    const pilot::FrameView& gate = plan.frames[static_cast<size_t>(plan.narrowestFrame)];
    ASSERT_FALSE(gate.throughY.empty());
    EXPECT_GE(gate.throughY.front() + robot.box.h / 2, 3 * 64);
    EXPECT_LT(gate.throughY.back() + robot.box.h / 2, 4 * 64);
}

}  // namespace
