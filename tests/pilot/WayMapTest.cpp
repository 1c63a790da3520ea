// The states from which a way exists, held against the game's own flight rules: the robot's
// reduced rules step exactly as the game flies, and what the map calls a way on is one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "LevelAtItsStart.h"
#include "RandomCaves.h"
#include "flight/Flight.h"
#include "pilot/Autopilot.h"
#include "pilot/FlierRules.h"
#include "pilot/HeightBits.h"
#include "pilot/Pilot.h"
#include "pilot/Proof.h"
#include "pilot/RockTimeline.h"
#include "pilot/WayMap.h"

namespace {

const Physics kPhysics{768, 512, 64};

// Every height and speed the robot can rest at, in every phase of the climb rule, with either
// input: the reduced rules end the frame where the game's frame ends it.
TEST_F(LevelAtItsStart, TheReducedRulesStepAsTheGameFlies) {
    const pilot::FlierRules rules(kPhysics, robot);
    ASSERT_EQ(rules.phases(), 6);
    ASSERT_EQ(rules.lowestY(), 0);
    ASSERT_EQ(rules.highestY(), 512 - robot.box.h);
    Level open(8, 64, [](const std::string&) { return Tile(); });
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
                    Level level = open;
                    ASSERT_EQ(flight::flyOneFrame(kPhysics, flier, level, accumulator, climbing), 0);
                    const pilot::FlierRules::After after =
                        rules.afterMove(y + dy, dy, phase, climbing);
                    ASSERT_EQ(after.y, flier.box.y) << "from " << y << ", " << dy;
                    ASSERT_EQ(after.dy, flier.dy) << "from " << y << ", " << dy;
                    ASSERT_EQ(flier.box.x, robot.box.x);
                    ASSERT_EQ(accumulator, rules.accumulator(rules.nextPhase(phase)));
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 6 * 2 * 400);
}

TEST_F(LevelAtItsStart, TimingProbe) {
    for (const char* name : {"level_0", "level_1"}) {
        load(name);
        const auto begin = std::chrono::steady_clock::now();
        pilot::RockProbe probe(kPhysics, robot);
        int ok = 0;
        std::shared_ptr<const pilot::RockCycle> rockCycle;
        std::shared_ptr<pilot::WayCycle> wayCycle;
        for (int32_t remainder = 0; remainder > -64; remainder -= 8) {
            Level start = pilot::levelShapesAtItsStart(*level);
            start.scrollX = remainder;
            pilot::RockTimeline timeline(probe, start, rockCycle);
            while (!timeline.advance(1000)) {
            }
            pilot::WayMap map(timeline, wayCycle);
            while (!map.advance(1000)) {
            }
            rockCycle = timeline.cycle();
            wayCycle = map.cycle();
            for (int32_t phase = 0; phase < 6; ++phase) {
                map.beginIn(phase);
                ok += map.wayFrom(0, robot.box.y, 0) ? 1 : 0;
            }
            std::printf("%s remainder %d: transient %d cycle %d\n", name, remainder,
                        timeline.transient(), timeline.cycleLength());
        }
        const auto end = std::chrono::steady_clock::now();
        std::printf("%s: %d of 48 starts have a way; %.1f ms\n", name, ok,
                    std::chrono::duration<double, std::milli>(end - begin).count());
    }
}

}  // namespace

namespace {

// Flies the round as the game does, with the pilot's input; the frames flown before the first
// crash, or all of them.
int32_t flyWithThePilot(pilot::Autopilot& autopilot, Entity& robot, Level& level,
                        float& climbAccumulator, int32_t frames) {
    for (int32_t f = 0; f < frames; ++f) {
        const bool climbing = autopilot.climbing(kPhysics, robot, level, climbAccumulator);
        if (flight::flyOneFrame(kPhysics, robot, level, climbAccumulator, climbing) != 0) {
            return f;
        }
    }
    return frames;
}

TEST(PilotProperty, FliesEveryRandomPassableCaveFromEveryStart) {
    const TileLoader tiles = tilesReadOnce();
    Entity robot = [] {
        captureStdout();
        Entity read = EntityReader().getEntity("robot");
        capturedStdout();
        return read;
    }();
    robot.setX(flight::kStartX);
    robot.setY(flight::kStartY);
    const Entity shape = pilot::robotShape(robot);
    const auto begin = std::chrono::steady_clock::now();
    int32_t levels = 0;
    int32_t tried = 0;
    for (uint64_t seed = 1; levels < 8; ++seed) {
        ++tried;
        const auto cave = randomCave(seed, tiles);
        const pilot::ProofResult proof = pilot::proveLevel(kPhysics, shape, *cave);
        if (!proof.passable) {
            continue;
        }
        ++levels;
        const Level start = pilot::levelShapesAtItsStart(*cave);
        pilot::Autopilot autopilot;
        for (const pilot::Start& from : pilot::everyStart()) {
            Level level = start;
            level.scrollX = from.scrollRemainder;
            Entity flier = shape;
            float accumulator = from.climbAccumulator;
            autopilot.engage();
            const int32_t flown =
                flyWithThePilot(autopilot, flier, level, accumulator, 2 * pilot::kFramesPerLoop);
            ASSERT_EQ(flown, 2 * pilot::kFramesPerLoop)
                << "seed " << seed << ", start " << from.climbAccumulator << "/"
                << from.scrollRemainder;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    std::printf("%d passable of %d tried; %.1f ms\n", levels, tried,
                std::chrono::duration<double, std::milli>(end - begin).count());
}

}  // namespace
namespace {
TEST(PilotProperty, Debug16) {
    const TileLoader tiles = tilesReadOnce();
    Entity robot = EntityReader().getEntity("robot");
    robot.setX(flight::kStartX);
    robot.setY(flight::kStartY);
    const Entity shape = pilot::robotShape(robot);
    const auto cave = randomCave(16, tiles);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 64; ++c) std::printf("%c", cave->grid[r][c].type == EMPTY ? '.' : '#');
        std::printf("\n");
    }
    pilot::RockProbe probe(kPhysics, shape);
    pilot::RockTimeline timeline(probe, pilot::levelShapesAtItsStart(*cave));
    while (!timeline.advance(1000)) {}
    pilot::WayMap map(timeline);
    while (!map.advance(1000)) {}
    map.beginIn(0);
    std::printf("transient %d, way from start: %d\n", timeline.transient(), map.wayFrom(0, shape.box.y, 0));
    {
        Level probeLevel = pilot::levelShapesAtItsStart(*cave);
        const pilot::Flightplan plan = pilot::findPassage(kPhysics, shape, probeLevel, 3 * 512, {}, pilot::Detail::Verdict);
        std::printf("old search: passable %d frames %d\n", plan.passable, plan.framesFlown);
        Level level = pilot::levelShapesAtItsStart(*cave);
        Entity flier = shape;
        float acc = 0;
        int firstNo = -1;
        for (int f = 0; f < plan.framesFlown; ++f) {
            const bool way = map.wayFrom(f, flier.box.y, flier.dy);
            if (!way && firstNo < 0) { firstNo = f; std::printf("first no-way at %d y %d dy %d col %d\n", f, flier.box.y, flier.dy, timeline.column(f)); }
            if (f % 32 == 0) std::printf("f %d y %d dy %d way %d\n", f, flier.box.y, flier.dy, way);
            if (flight::flyOneFrame(kPhysics, flier, level, acc, plan.climbing[f])) { std::printf("replay crash %d\n", f); break; }
        }
    }
    Level level = pilot::levelShapesAtItsStart(*cave);
    Entity flier = shape;
    float acc = 0;
    pilot::Autopilot autopilot;
    autopilot.engage();
    for (int f = 0; f < 520; ++f) {
        const bool climbing = autopilot.climbing(kPhysics, flier, level, acc);
        const bool way = map.wayFrom(f, flier.box.y, flier.dy);
        if (f > 470) std::printf("f %d y %d dy %d way %d onAWay %d climb %d col %d\n", f, flier.box.y, flier.dy, way, autopilot.onAWay(), climbing, timeline.column(f));
        if (flight::flyOneFrame(kPhysics, flier, level, acc, climbing)) { std::printf("crash at %d\n", f); break; }
    }
}
}
namespace {
TEST(PilotProperty, DebugEmpty) {
    const TileLoader tiles = tilesReadOnce();
    Entity robot = EntityReader().getEntity("robot");
    robot.setX(flight::kStartX);
    robot.setY(flight::kStartY);
    const Entity shape = pilot::robotShape(robot);
    const auto cave = emptyLevel(tiles);
    pilot::RockProbe probe(kPhysics, shape);
    pilot::RockTimeline timeline(probe, pilot::levelShapesAtItsStart(*cave));
    while (!timeline.advance(1000)) {}
    std::printf("transient %d cycle %d\n", timeline.transient(), timeline.cycleLength());
    std::printf("clear count frame 0: %d of %d\n", pilot::bits::countOf(timeline.clearMoves(0), probe.rules().moves()), probe.rules().moves());
    pilot::WayMap map(timeline);
    int steps = 0;
    while (!map.advance(1)) {++steps;}
    std::printf("steps %d fastest %d\n", steps, probe.rules().fastest());
    map.beginIn(0);
    for (int dy = -3; dy <= 3; ++dy) {
        std::printf("dy %d: count %d\n", dy, pilot::bits::countOf(map.steps().row(map.layer(0), dy), probe.rules().heights()));
    }
    std::printf("way from start: %d\n", map.wayFrom(0, 192, 0));
}
}
#include "pilot/PersonGrade.h"
namespace {
void gradeProbe(const char* what, const Level& cave, const Entity& shape) {
    const auto begin = std::chrono::steady_clock::now();
    pilot::RockProbe probe(kPhysics, shape);
    pilot::RockTimeline timeline(probe, pilot::levelShapesAtItsStart(cave));
    while (!timeline.advance(1000)) {}
    pilot::WayMap map(timeline);
    while (!map.advance(1000)) {}
    map.beginIn(0);
    const auto mid = std::chrono::steady_clock::now();
    pilot::PersonGrading grading(map, shape.box.y);
    int steps = 0;
    while (!grading.advance(1)) { ++steps; }
    const auto end = std::chrono::steady_clock::now();
    const pilot::PersonVerdict& v = grading.verdict();
    std::printf("%-28s way %d: %3d of 100, %s, tightest %d (map %.1f ms, grade %.1f ms, %d steps)\n", what,
                map.wayFrom(0, shape.box.y, 0), v.through, pilot::gradeName(v.grade), v.tightestColumn,
                std::chrono::duration<double, std::milli>(mid - begin).count(),
                std::chrono::duration<double, std::milli>(end - mid).count(), steps);
}
TEST(PilotProperty, GradeProbe) {
    const TileLoader tiles = tilesReadOnce();
    Entity robot = EntityReader().getEntity("robot");
    robot.setX(flight::kStartX);
    robot.setY(flight::kStartY);
    const Entity shape = pilot::robotShape(robot);
    for (const char* name : {"level_0", "level_1"}) {
        Level level(8, 64, tiles);
        captureStdout();
        LevelReader().populateLevel(name, level, TileImages());
        capturedStdout();
        gradeProbe(name, level, shape);
    }
    gradeProbe("empty", *emptyLevel(tiles), shape);
    for (int open = 1; open <= 6; ++open) {
        auto cave = emptyLevel(tiles);
        const int top = open >= 6 ? 1 : 3 - (open - 1) / 2;
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 8; ++r)
                if (r < top || r >= top + open) putRock(*cave, r, c);
        gradeProbe((std::string("tunnel ") + std::to_string(open) + " rows").c_str(), *cave, shape);
    }
    for (uint64_t seed = 1; seed < 12; ++seed) {
        gradeProbe(("random " + std::to_string(seed)).c_str(), *randomCave(seed, tiles), shape);
    }
}
}
