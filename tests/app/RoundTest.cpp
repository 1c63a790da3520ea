// The round driven through its methods, on a clock the test moves: its seconds, its one pause
// rule, the crash and the new round it asks for, the countdown. No SDL.
#include <gtest/gtest.h>

#include <vector>

#include "app/Round.h"
#include "flight/Flight.h"
#include "readers/EntityReader.h"

namespace {

// The round gets the robot entity, a level whose tile lookup gives a default Tile for any name,
// and a clock that returns `now`, so each test sets the time by assigning to `now`.
class RoundTest : public ::testing::Test {
protected:
    uint32_t now = 0;  // the round's clock, in milliseconds
    Round round{EntityReader().getEntity("robot"),
                Level(8, 64, [](const std::string&) { return Tile(); }), [this] { return now; }};

    // One step of the round with playfield physics; `climbing` and `start` are that frame's
    // inputs.
    void frame(bool climbing = false, bool start = false) {
        round.step(kPlayfieldPhysics, climbing, start);
    }
};

TEST_F(RoundTest, ANewRoundIsDueAtFirstAndTheRobotStandsAtItsStart) {
    EXPECT_TRUE(round.restartDue());
    EXPECT_FALSE(round.crashed());
    EXPECT_EQ(round.robot().box.x, flight::kStartX);
    EXPECT_EQ(round.robot().box.y, flight::kStartY);
    round.startClock();
    EXPECT_FALSE(round.restartDue());
}

// The seconds are the clock's whole seconds less the start's, as the status corner shows them.
TEST_F(RoundTest, SecondsCountTheClocksWholeSecondsFromTheStart) {
    // The whole seconds are subtracted, not the milliseconds. From 1900 to 2100 gives 2 − 1 = 1
    // second after 200 ms, and from 1100 to 1900 gives 1 − 1 = 0 after 800 ms.
    const struct {
        uint32_t start;
        uint32_t at;
        int32_t seconds;
    } cases[] = {
        {0, 0, 0}, {0, 999, 0}, {0, 1000, 1}, {0, 42500, 42}, {1900, 2100, 1}, {1100, 1900, 0},
    };
    // Every case restarts the clock on the same round, so `startClock` must reset the start each
    // time.
    for (const auto& c : cases) {
        now = c.start;
        round.startClock();
        now = c.at;
        frame();
        EXPECT_EQ(round.seconds(), c.seconds) << c.start << " to " << c.at;
    }
}

// Three seconds count before the pause, and the 57 s between 3000 and 60000 count for nothing. Two
// more seconds bring 62000 to 5.
TEST_F(RoundTest, APauseStopsTheSecondsWhateverTimePassesInIt) {
    round.startClock();
    now = 3000;
    frame();
    ASSERT_EQ(round.seconds(), 3);
    round.pauseClock();
    now = 60000;  // a long pause
    round.resumeClock();
    frame();
    EXPECT_EQ(round.seconds(), 3) << "the pause counts for nothing";
    now = 62000;
    frame();
    EXPECT_EQ(round.seconds(), 5);
}

// Once crashed, a climbing frame moves nothing, and only a frame with start set makes a new round
// due. The test then puts the robot back and clears the crash itself.
TEST_F(RoundTest, ACrashedRoundStandsStillUntilStartAsksForANewOne) {
    round.startClock();
    now = 2000;
    frame();
    round.crash();
    const int32_t y = round.robot().box.y;
    now = 9000;
    frame(true, false);
    EXPECT_TRUE(round.crashed());
    EXPECT_EQ(round.robot().box.y, y) << "nothing moves after the crash";
    EXPECT_EQ(round.seconds(), 2) << "nor do the seconds";
    EXPECT_FALSE(round.restartDue());
    frame(false, true);
    EXPECT_TRUE(round.restartDue());
    round.putRobotAtStart();
    round.clearCrash();
    EXPECT_EQ(round.robot().box.y, flight::kStartY);
    EXPECT_FALSE(round.crashed());
}

// Ten frames without climbing must raise y, so the robot falls toward larger y.
TEST_F(RoundTest, ThePlayingRoundFliesTheRobot) {
    round.startClock();
    const int32_t y = round.robot().box.y;
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_GT(round.robot().box.y, y) << "left alone, it falls";
    const float phase = round.climbPhase();
    frame(true);
    EXPECT_NE(round.climbPhase(), phase) << "the climb rule steps every frame";
}

// The callback moves the clock 1000 ms per number shown, from 5000 to 8000. Zero seconds
// afterwards means the clock started at 8000.
TEST_F(RoundTest, TheCountdownShowsThreeTwoOneThenTheClockStarts) {
    std::vector<int32_t> shown;
    now = 5000;
    EXPECT_TRUE(round.countDown([&](int32_t n) {
        shown.push_back(n);
        now += 1000;
        return true;
    }));
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_FALSE(round.restartDue());
    frame();
    EXPECT_EQ(round.seconds(), 0) << "the seconds count from the countdown's end";
}

// Returning false while 2 shows stops the countdown before 1, and the round stays due.
TEST_F(RoundTest, ACountdownCutShortLeavesTheNewRoundDue) {
    std::vector<int32_t> shown;
    EXPECT_FALSE(round.countDown([&](int32_t n) {
        shown.push_back(n);
        return n > 2;  // the game ends while 2 shows
    }));
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 2}));
    EXPECT_TRUE(round.restartDue());
}

}  // namespace
