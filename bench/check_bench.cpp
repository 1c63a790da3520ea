// The level checker on the shipped first level: the whole check (the files read with the
// game's readers, the pilot three times round and once round from each other way a round can
// begin), the pilot's three loops alone, and the map drawn and written. Run from the project
// root. The whole check must take well under a few seconds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "checker/LevelMap.h"

namespace {

const level_check::Setup kGame{Physics{768, 512, 64}, 8, 64, true};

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
