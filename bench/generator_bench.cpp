// The cave generator: a whole new cave at each grade as --generate makes it (designs proved
// from a round's plain start until one has the grade, then proven from every way a round can
// begin), one design alone without its proof, a fill around an author's stalactite, and the
// longest single slice of a fill advanced a few frames at a time, as a studio's frame would
// advance it. Each run takes the next seed. Run from the project root (the robot is read from
// data/). --generate must finish within 2 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "flight/Flight.h"
#include "generator/CaveDesign.h"
#include "generator/CaveFill.h"
#include "readers/EntityReader.h"

namespace {

Entity gameRobot() {
    EntityReader reader;
    reader.problems = [](const ReadProblem&) {};
    Entity robot = reader.getEntity("robot");
    flight::putAtStart(robot);
    return robot;
}

const pilot::Grade kGrades[] = {pilot::Grade::Easy, pilot::Grade::Fair, pilot::Grade::Hard,
                                pilot::Grade::Expert};

void BM_GenerateCave(benchmark::State& state) {
    const Entity robot = gameRobot();
    const pilot::Grade grade = kGrades[state.range(0)];
    uint64_t seed = 0;
    int64_t designs = 0;
    int64_t caves = 0;
    double slowest = 0.0;
    bool filled = true;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        const generator::FillOutcome made =
            generator::generateCave(kPlayfieldPhysics, robot, seed++, grade);
        slowest = std::max(
            slowest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        filled = filled && made.filled;
        designs += made.designsProved;
        ++caves;
    }
    if (!filled) {
        state.SkipWithError("a seed gave no cave");
    }
    state.SetLabel(pilot::gradeName(grade));
    state.counters["proofs_per_cave"] = static_cast<double>(designs) / std::max<int64_t>(1, caves);
    state.counters["slowest_ms"] = slowest * 1000.0;
}
BENCHMARK(BM_GenerateCave)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DesignAlone(benchmark::State& state) {
    uint64_t seed = 0;
    for (auto _ : state) {
        const generator::Design design = generator::designCave(generator::Cave{}, seed++, 550);
        benchmark::DoNotOptimize(design.made);
    }
}
BENCHMARK(BM_DesignAlone)->Unit(benchmark::kMicrosecond);

generator::Cave aStalactiteAtColumnFive() {
    generator::Cave author;
    author.set(0, 5, SQUARE_0);
    author.set(1, 5, SQUARE_0);
    author.set(2, 5, SLOPE_MODERATE_180);
    return author;
}

void BM_FillAroundAStalactite(benchmark::State& state) {
    const Entity robot = gameRobot();
    const generator::Cave author = aStalactiteAtColumnFive();
    uint64_t seed = 0;
    for (auto _ : state) {
        const generator::FillOutcome fill =
            generator::fillCave(kPlayfieldPhysics, robot, author, seed++, pilot::Grade::Fair);
        benchmark::DoNotOptimize(fill.filled);
    }
}
BENCHMARK(BM_FillAroundAStalactite)->Unit(benchmark::kMillisecond)->Iterations(10);

// A fill advanced `frames` frames' worth at a time: the longest slice (which a game's frame
// would have to wait for), and the slices a whole fill takes.
void BM_FillSlices(benchmark::State& state) {
    const Entity robot = gameRobot();
    const generator::Cave author = aStalactiteAtColumnFive();
    const int32_t frames = static_cast<int32_t>(state.range(0));
    uint64_t seed = 0;
    double longest = 0.0;
    int64_t slices = 0;
    int64_t fills = 0;
    for (auto _ : state) {
        // Building the fill makes its first design and starts its proof: a slice of its own.
        auto began = std::chrono::steady_clock::now();
        generator::CaveFill fill(kPlayfieldPhysics, robot, author, seed++, pilot::Grade::Fair);
        auto took = [&began] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        };
        longest = std::max(longest, took());
        for (bool done = false; !done; ++slices) {
            began = std::chrono::steady_clock::now();
            done = fill.advance(frames);
            longest = std::max(longest, took());
        }
        ++fills;
    }
    state.counters["longest_slice_ms"] = longest * 1000.0;
    state.counters["slices_per_fill"] = static_cast<double>(slices) / std::max<int64_t>(1, fills);
}
BENCHMARK(BM_FillSlices)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
