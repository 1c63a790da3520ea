// The states from which a way exists, held against the game's own flight: what the map calls a
// way on is one, and the pilot flies every passable cave by it.
#include <gtest/gtest.h>

#include "RandomCaves.h"
#include "RobotAtStart.h"
#include "flight/Flight.h"
#include "pilot/Autopilot.h"
#include "pilot/FlierRules.h"
#include "pilot/HeightBits.h"
#include "pilot/Pilot.h"
#include "pilot/Proof.h"
#include "pilot/RockTimeline.h"
#include "pilot/WayMap.h"

namespace {

// Flies a round as the game does, from `from`, with the pilot's input; the frames flown before
// the first crash, or all of them.
int32_t flownWithThePilot(pilot::Autopilot& autopilot, const Entity& robot, const Level& start,
                          const pilot::Start& from, int32_t frames) {
    Level level = start;
    level.scrollX = from.scrollRemainder;
    Entity flier = robot;
    float accumulator = from.climbAccumulator;
    autopilot.engage();
    for (int32_t f = 0; f < frames; ++f) {
        const bool climbing = autopilot.climbing(kPlayfieldPhysics, flier, level, accumulator);
        if (flight::flyOneFrame(kPlayfieldPhysics, flier, level, accumulator, climbing) != 0) {
            return f;
        }
    }
    return frames;
}

// Where the map says a way goes on from the plain start, a search of every flight through the
// game's own frames finds one alive eight rounds on; where it says none does, every flight
// crashes within them.
TEST(WayMap, AgreesWithASearchOfEveryFlight) {
    const TileLoader tiles = tilesReadOnce();
    const Entity robot = pilotsRobotAtStart();
    const PropertyRun run = propertyRun(2024, PropertySize{40, 10, 400});
    int32_t withAWay = 0;
    for (uint64_t seed = run.firstSeed; seed < run.firstSeed + run.cases; ++seed) {
        const auto cave = randomCave(seed, tiles);
        pilot::RockProbe probe(kPlayfieldPhysics, robot);
        pilot::RockTimeline timeline(probe, pilot::levelShapesAtItsStart(*cave));
        while (!timeline.advance(pilot::kFramesPerLoop)) {
        }
        pilot::WayMap map(timeline);
        while (!map.advance(pilot::kFramesPerLoop)) {
        }
        map.beginIn(0);
        Level searched = pilot::levelShapesAtItsStart(*cave);
        const pilot::Flightplan search =
            pilot::findPassage(kPlayfieldPhysics, robot, searched, 8 * pilot::kFramesPerLoop, {},
                               pilot::Detail::Verdict);
        const bool way = map.wayFrom(0, robot.box.y, 0);
        EXPECT_EQ(way, search.passable) << replayNote(seed);
        withAWay += way ? 1 : 0;
    }
    // The set holds both kinds of level.
    EXPECT_GT(withAWay, run.cases / 5);
    EXPECT_LT(withAWay, run.cases);
}

// The pilot never crashes on a level its proof calls passable: two rounds from each of the 48
// ways a round can begin, on random caves (some with open sky over half the loop) that the proof
// passes. The checked (sanitizer) build flies fewer of them: it is many times slower.
TEST(PilotProperty, FliesEveryRandomPassableCaveFromEveryStart) {
    const PropertyRun run = propertyRun(1, PropertySize{30, 4, 200});
    const TileLoader tiles = tilesReadOnce();
    const Entity robot = pilotsRobotAtStart();
    int32_t flown = 0;
    int32_t withOpenSky = 0;
    for (uint64_t seed = run.firstSeed; flown < run.cases; ++seed) {
        CaveShape shape;
        const auto cave = randomCave(seed, tiles, &shape);
        if (!pilot::proveLevel(kPlayfieldPhysics, robot, *cave).passable) {
            continue;
        }
        ++flown;
        withOpenSky += shape.openSkyHalf ? 1 : 0;
        const Level start = pilot::levelShapesAtItsStart(*cave);
        pilot::Autopilot autopilot;
        for (const pilot::Start& from : pilot::everyStart()) {
            ASSERT_EQ(flownWithThePilot(autopilot, robot, start, from, 2 * pilot::kFramesPerLoop),
                      2 * pilot::kFramesPerLoop)
                << "start " << from.climbAccumulator << "/" << from.scrollRemainder << "; "
                << replayNote(seed);
        }
    }
    EXPECT_GT(withOpenSky, 0);
}

// A cave in the first half of the loop, open sky in the second and the floor again at column 0:
// the robot must not sink to the window's bottom across the open half and meet the floor there.
TEST(PilotProperty, FliesACaveThatComesRoundAfterOpenSky) {
    const TileLoader tiles = tilesReadOnce();
    const Entity robot = pilotsRobotAtStart();
    auto level = emptyLevel(tiles);
    for (int32_t c = 0; c < 30; ++c) {
        const int32_t roof = c < 6 ? 1 : 1 + (c / 4) % 3;  // steps down and up again
        for (int32_t r = 0; r < roof; ++r) {
            putRock(*level, r, c);
        }
        for (int32_t r = roof + 3; r < 8; ++r) {
            putRock(*level, r, c);
        }
    }
    ASSERT_TRUE(pilot::proveLevel(kPlayfieldPhysics, robot, *level).passable);
    const Level start = pilot::levelShapesAtItsStart(*level);
    pilot::Autopilot autopilot;
    EXPECT_EQ(flownWithThePilot(autopilot, robot, start, {}, 2 * pilot::kFramesPerLoop),
              2 * pilot::kFramesPerLoop);
}

// Taken over where every flight crashes, the pilot says so once and names the column.
TEST(PilotProperty, SaysOnceWhenNoWayGoesOn) {
    const TileLoader tiles = tilesReadOnce();
    const Entity robot = pilotsRobotAtStart();
    auto level = emptyLevel(tiles);
    for (int32_t r = 0; r < 8; ++r) {
        putRock(*level, r, 20);  // column 20 closed
    }
    const Level start = pilot::levelShapesAtItsStart(*level);
    pilot::Autopilot autopilot;
    EXPECT_LT(flownWithThePilot(autopilot, robot, start, {}, pilot::kFramesPerLoop),
              pilot::kFramesPerLoop);
    EXPECT_FALSE(autopilot.onAWay());
    EXPECT_EQ(autopilot.takeNoWay(), std::optional<int32_t>(20));
    EXPECT_EQ(autopilot.takeNoWay(), std::nullopt);
}

}  // namespace
