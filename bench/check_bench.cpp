// The level checker on the shipped first level: the whole check (the files read with the
// game's readers, the proof from each of the 48 ways a round can begin, the grade for a person),
// the pilot's three loops alone, and the map drawn and written; on both shipped levels, the
// whole proof and the grade for a person alone. Run from the project root. The whole check must
// take well under a few seconds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "checker/LevelMap.h"
#include "pilot/PersonGrade.h"
#include "pilot/Proof.h"
#include "pilot/RockTimeline.h"
#include "pilot/WayMap.h"

namespace {

const level_check::Setup kGame{kPlayfieldPhysics, 8, 64, true};

void BM_CheckLevel0(benchmark::State& state) {
    bool passable = true;
    for (auto _ : state) {
        const level_check::Report report = level_check::check("level_0", kGame);
        passable = passable && report.passable && report.problems.empty();
    }
    if (!passable) {
        state.SkipWithError("level_0 is not clean and passable");
    }
}
BENCHMARK(BM_CheckLevel0)->Unit(benchmark::kMillisecond);

// Three times round from a round's plain start: the flight the map draws.
void BM_PilotThreeLoops(benchmark::State& state) {
    const level_check::Report report = level_check::check("level_0", kGame);
    for (auto _ : state) {
        Level level = *report.level;
        const pilot::Flightplan plan =
            pilot::findPassage(kGame.physics, report.robot, level, 3 * pilot::kFramesPerLoop);
        benchmark::DoNotOptimize(plan.passable);
    }
}
BENCHMARK(BM_PilotThreeLoops)->Unit(benchmark::kMillisecond);

const char* const kShipped[] = {"level_0", "level_1"};

// The whole proof as the checker and the studio run it: the way from every start, the way
// three times round, and the grade.
void BM_ProveAndGrade(benchmark::State& state) {
    const char* name = kShipped[state.range(0)];
    const level_check::Report report = level_check::check(name, kGame);
    const Entity robot = pilot::robotShape(report.robot);
    bool graded = true;
    for (auto _ : state) {
        const pilot::ProofResult proof = pilot::proveLevel(kGame.physics, robot, *report.level);
        graded = graded && proof.person.graded;
    }
    if (!graded) {
        state.SkipWithError("not graded");
    }
    state.SetLabel(name);
}
BENCHMARK(BM_ProveAndGrade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The grade for a person alone, on the map of the round from the plain start.
void BM_GradeForAPerson(benchmark::State& state) {
    const char* name = kShipped[state.range(0)];
    const level_check::Report report = level_check::check(name, kGame);
    const Entity robot = pilot::robotShape(report.robot);
    pilot::RockProbe probe(kGame.physics, robot);
    pilot::RockTimeline timeline(probe, pilot::levelShapesAtItsStart(*report.level));
    while (!timeline.advance(pilot::kFramesPerLoop)) {
    }
    pilot::WayMap map(timeline);
    while (!map.advance(pilot::kFramesPerLoop)) {
    }
    map.beginIn(0);
    int32_t through = 0;
    for (auto _ : state) {
        pilot::PersonGrading grading(map, robot.box.y);
        while (!grading.advance(1000)) {
        }
        through = grading.verdict().through;
    }
    state.SetLabel(std::string(name) + ", " + std::to_string(through) + " of 100");
}
BENCHMARK(BM_GradeForAPerson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawMap(benchmark::State& state) {
    const level_check::Report report = level_check::check("level_0", kGame);
    for (auto _ : state) {
        const level_check::Image map = level_check::drawMap(report);
        benchmark::DoNotOptimize(map.rgb.data());
    }
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMillisecond);

void BM_DrawAndWriteMap(benchmark::State& state) {
    const level_check::Report report = level_check::check("level_0", kGame);
    const std::string path =
        (std::filesystem::temp_directory_path() / "zephlark-check-bench-map.png").string();
    for (auto _ : state) {
        std::string error;
        if (!level_check::writeMap(report, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_DrawAndWriteMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
