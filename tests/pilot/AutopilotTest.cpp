// The pilot at the controls flies the game's own rounds: frame by frame with the game's flight
// rules, from wherever the robot stands, and never into the rock of a level that can be flown.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BuildKind.h"
#include "CapturedOutput.h"
#include "flight/Flight.h"
#include "pilot/Autopilot.h"
#include "pilot/Pilot.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"

namespace {

struct Round {
    Entity robot;
    Level level{8, 64, TileReader()};
    float climbAccumulator = 0.0f;
    int32_t hasCollided = 0;
    int32_t framesFlown = 0;

    explicit Round(const char* name) {
        captureStdout();
        robot = EntityReader().getEntity("robot");
        LevelReader().populateLevel(name, level, TileImages());
        capturedStdout();
        flight::putAtStart(robot);
    }

    // Flies frames as the game does, with the pilot's input, until the robot crashes.
    void fly(pilot::Autopilot& autopilot, int32_t frames) {
        for (int32_t f = 0; f < frames && hasCollided == 0; ++f) {
            const bool climbing =
                autopilot.climbing(kPlayfieldPhysics, robot, level, climbAccumulator);
            hasCollided +=
                flight::flyOneFrame(kPlayfieldPhysics, robot, level, climbAccumulator, climbing);
            ++framesFlown;
        }
    }
};

class ShippedLevel : public testing::TestWithParam<const char*> {};

// Three times round, and on from every way a round can begin (in a checked build, several times
// slower, from a quarter of them, the plain start first).
TEST_P(ShippedLevel, ThePilotFliesItRoundAndRoundWithoutACrash) {
    const std::vector<pilot::Start> starts = pilot::everyStart();
    ASSERT_EQ(starts.front().climbAccumulator, 0.0f);
    ASSERT_EQ(starts.front().scrollRemainder, 0);
    for (size_t i = 0; i < starts.size(); i += checkedBuild() ? 4 : 1) {
        const pilot::Start& start = starts[i];
        SCOPED_TRACE(testing::Message() << "climb rule at " << start.climbAccumulator
                                        << ", scrolled " << start.scrollRemainder);
        Round round(GetParam());
        round.climbAccumulator = start.climbAccumulator;
        round.level.scrollX = start.scrollRemainder;
        pilot::Autopilot autopilot;
        autopilot.engage();
        const int32_t frames = start.scrollRemainder == 0 && start.climbAccumulator == 0.0f
                                   ? 3 * pilot::kFramesPerLoop
                                   : pilot::kFramesPerLoop;
        round.fly(autopilot, frames);
        ASSERT_EQ(round.hasCollided, 0) << "crashed in frame " << round.framesFlown;
    }
}

INSTANTIATE_TEST_SUITE_P(Autopilot, ShippedLevel, testing::Values("level_0", "level_1"));

// Handed the controls in the middle of a round, with the robot falling towards the floor, it
// pulls out and flies on.
TEST(Autopilot, TakesOverInTheMiddleOfARound) {
    Round round("level_0");
    // A player who does nothing: the robot falls.
    for (int32_t f = 0; f < 30; ++f) {
        flight::flyOneFrame(kPlayfieldPhysics, round.robot, round.level, round.climbAccumulator,
                            false);
    }
    ASSERT_GE(round.robot.dy, 3) << "the robot should be falling by now";
    Level probe = round.level;
    const pilot::Start here{round.climbAccumulator, round.level.scrollX};
    ASSERT_TRUE(pilot::findPassage(kPlayfieldPhysics, round.robot, probe, pilot::kFramesPerLoop,
                                   here, pilot::Detail::Verdict)
                    .passable)
        << "a way on must be left from here";
    pilot::Autopilot autopilot;
    autopilot.engage();
    round.fly(autopilot, pilot::kFramesPerLoop);
    EXPECT_EQ(round.hasCollided, 0) << "crashed in frame " << round.framesFlown;
}

// The cave changed ahead: engaged again, the pilot looks for its way in the cave as it now is.
TEST(Autopilot, FindsItsWayAgainAfterTheCaveChangesAhead) {
    Round round("level_0");
    pilot::Autopilot autopilot;
    autopilot.engage();
    round.fly(autopilot, 100);
    ASSERT_EQ(round.hasCollided, 0);
    // A wall ahead of the robot across the cave's height, with a gap two rows high where the
    // robot is not: the way it was flying is closed.
    const int32_t robotRow = (round.robot.box.y + round.robot.box.h / 2) / 64;
    const int32_t gap = robotRow >= 4 ? 1 : 5;
    const int32_t column = 9;  // seven columns ahead of the robot's
    for (int32_t row = 0; row < 8; ++row) {
        const bool open = row == gap || row == gap + 1;
        Tile tile = round.level.reader(open ? "empty" : "square_0");
        round.level.insertTile(tile, row, column);
    }
    Level probe = round.level;
    const pilot::Start here{round.climbAccumulator, round.level.scrollX};
    ASSERT_TRUE(
        pilot::findPassage(kPlayfieldPhysics, round.robot, probe, 200, here, pilot::Detail::Verdict)
            .passable)
        << "the gap must be reachable from here";
    autopilot.engage();
    round.fly(autopilot, 200);
    EXPECT_EQ(round.hasCollided, 0) << "crashed in frame " << round.framesFlown;
}

}  // namespace
