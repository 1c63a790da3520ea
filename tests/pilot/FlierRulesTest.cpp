// The robot's reduced rules, held against the game's own frame: they step exactly as the game
// flies.
#include <gtest/gtest.h>

#include <cstdlib>

#include "LevelAtItsStart.h"
#include "flight/Flight.h"
#include "pilot/FlierRules.h"

namespace {

// Every height and speed the robot can rest at, in every phase of the climb rule, with either
// input: the reduced rules end the frame where the game's frame ends it, and from any speed a
// flight reaches that is a place the rules say the robot can rest at (the floor's edge and the
// roof's included).
TEST_F(LevelAtItsStart, TheReducedRulesStepAsTheGameFlies) {
    const pilot::FlierRules rules(kPlayfieldPhysics, robot);
    ASSERT_EQ(rules.phases(), 6);
    ASSERT_EQ(rules.lowestY(), 0);
    ASSERT_EQ(rules.highestY(), 512 - robot.box.h);
    // An open level: its scroll moves no rock, so one level serves every case.
    Level level(8, 64, [](const std::string&) { return Tile(); });
    int32_t compared = 0;
    for (int32_t phase = 0; phase < rules.phases(); ++phase) {
        for (int32_t dy = -rules.fastest(); dy <= rules.fastest(); ++dy) {
            for (int32_t y = rules.lowestY(); y <= rules.highestY(); ++y) {
                if (!rules.canRest(y, dy)) {
                    continue;
                }
                for (const bool climbing : {false, true}) {
                    Entity flier = robot;
                    flier.blocks.clear();
                    flier.box.y = y;
                    flier.dy = dy;
                    float accumulator = rules.accumulator(phase);
                    ASSERT_EQ(
                        flight::flyOneFrame(kPlayfieldPhysics, flier, level, accumulator, climbing),
                        0);
                    const pilot::FlierRules::After after =
                        rules.afterMove(y + dy, dy, phase, climbing);
                    ASSERT_EQ(after.y, flier.box.y) << "from " << y << ", " << dy;
                    ASSERT_EQ(after.dy, flier.dy) << "from " << y << ", " << dy;
                    ASSERT_EQ(flier.box.x, robot.box.x);
                    ASSERT_EQ(accumulator, rules.accumulator(rules.nextPhase(phase)));
                    // The table's speeds reach two past any flight's: from a speed a flight
                    // reaches, the frame ends on the table.
                    if (std::abs(dy) <= rules.fastest() - 2) {
                        ASSERT_TRUE(rules.canRest(flier.box.y, flier.dy))
                            << "the game's frame from " << y << ", " << dy << " ends at "
                            << flier.box.y << ", " << flier.dy;
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 6 * 2 * 400);
}

}  // namespace
