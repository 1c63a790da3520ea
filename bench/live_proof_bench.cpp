// The level studio's live proof against the game's frames, on each shipped level: the longest
// frame while a proof flies beside the game, against the longest frame without one, and the time
// from an edit to its verdict. Each run is one edit: a square of the floor's rock turned to its
// next rotation and back, alternately, so that every run proves a changed level that can still
// be flown, the whole proof. And F's fill of a new level, from the key to the screen. The studio
// runs its
// frames back to back (no pace, the frame's sleep left out), under SDL's dummy video driver; on
// the desktop the proof flies on a thread of its own. Run from the project root.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include "BenchSupport.h"
#include "app/Studio.h"
#include "generator/Cave.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<Studio> studio(const char* level) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto game = std::make_unique<Studio>(level);
    game->scene.sleep = [](Uint32) {};
    game->scene.showWelcomeScreen = false;
    return game;
}

// One frame of the game, timed.
double timedFrame(Studio& game) {
    const Clock::time_point start = Clock::now();
    game.runFrame();
    return millisecondsSince(start);
}

// Frames until the proof under way has given its verdict.
void untilTheVerdict(Studio& game) {
    while (!game.way.known() || game.way.proving()) {
        timedFrame(game);
    }
}

// The longest of as many frames with no proof flying as a proof takes (3,000 on level_0), so
// that the machine's own hiccups have as many chances in both.
void BM_LongestFrameWithoutAProof(benchmark::State& state, const char* level) {
    QuietStdout quiet;
    std::unique_ptr<Studio> game = studio(level);
    untilTheVerdict(*game);
    double longest = 0;
    for (auto _ : state) {
        double runLongest = 0;
        for (int f = 0; f < 3000; ++f) {
            runLongest = std::max(runLongest, timedFrame(*game));
        }
        state.SetIterationTime(runLongest / 1000);
        longest = std::max(longest, runLongest);
    }
    state.counters["longest frame ms"] = longest;
    game->scene.graphics.release();
}

// An edit, then frames until its verdict: the longest of them (the edit's own frame, which
// starts the proof, included), and how long the verdict took.
void BM_LongestFrameDuringAProof(benchmark::State& state, const char* level) {
    QuietStdout quiet;
    std::unique_ptr<Studio> game = studio(level);
    untilTheVerdict(*game);
    std::vector<double> verdicts;
    std::vector<double> editFrames;  // the frame that begins each proof
    double otherLongest = 0;         // the longest of the frames after it, while the proof flies
    double longest = 0;
    bool painted = false;
    for (auto _ : state) {
        Tile tile = game->scene.round.level().reader(painted ? "square_0" : "square_90");
        game->scene.round.level().insertTile(tile, 7, game->scene.round.level().gridColumn(20));
        game->editor.document.edits += 1;  // an edit stroke has ended
        painted = !painted;
        const Clock::time_point edit = Clock::now();
        double runLongest = 0;
        int frames = 0;
        do {
            const double took = timedFrame(*game);
            if (frames == 0) {
                editFrames.push_back(took);
            } else {
                otherLongest = std::max(otherLongest, took);
            }
            runLongest = std::max(runLongest, took);
            ++frames;
        } while (game->way.proving());
        verdicts.push_back(millisecondsSince(edit));
        state.SetIterationTime(runLongest / 1000);
        longest = std::max(longest, runLongest);
        state.counters["frames a proof"] = frames;
    }
    std::sort(verdicts.begin(), verdicts.end());
    std::sort(editFrames.begin(), editFrames.end());
    state.counters["longest frame ms"] = longest;
    state.counters["edit frame median ms"] = editFrames[editFrames.size() / 2];
    state.counters["longest other frame ms"] = otherLongest;
    state.counters["verdict median ms"] = verdicts[verdicts.size() / 2];
    state.counters["verdict longest ms"] = verdicts.back();
    game->scene.graphics.release();
}

// F on an empty new level: the frames from the press until the whole cave is in the level (on
// the screen in that frame), the longest of them, and the time it took. Each run takes the fill
// back afterwards; each fill has a seed of its own.
void BM_FillToTheScreen(benchmark::State& state) {
    QuietStdout quiet;
    std::unique_ptr<Studio> game = studio("bench_new_cave");
    untilTheVerdict(*game);
    auto tap = [&](SDLKey key, Uint8 type) {
        SDL_Event event{};
        event.type = type;
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    };
    auto filled = [&] {
        const generator::Cave cave = generator::caveOf(game->scene.round.level());
        for (int32_t c = 0; c < generator::kColumns; ++c) {
            if (cave.columnEmpty(c)) {
                return false;
            }
        }
        return true;
    };
    std::vector<double> times;
    double longest = 0;
    for (auto _ : state) {
        const Clock::time_point pressed = Clock::now();
        tap(SDLK_f, SDL_KEYDOWN);
        double runLongest = timedFrame(*game);
        tap(SDLK_f, SDL_KEYUP);
        while (!filled()) {
            runLongest = std::max(runLongest, timedFrame(*game));
        }
        times.push_back(millisecondsSince(pressed));
        state.SetIterationTime(runLongest / 1000);
        longest = std::max(longest, runLongest);
        game->editor.undo(game->scene.round.level());
        untilTheVerdict(*game);
    }
    std::sort(times.begin(), times.end());
    state.counters["longest frame ms"] = longest;
    state.counters["fill median ms"] = times[times.size() / 2];
    state.counters["fill longest ms"] = times.back();
    game->scene.graphics.release();
}

// Every run times its own frames, fifteen runs a figure.
void fifteenRunsTimedByHand(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_LongestFrameWithoutAProof, level_0, "level_0")->Apply(fifteenRunsTimedByHand);
BENCHMARK_CAPTURE(BM_LongestFrameDuringAProof, level_0, "level_0")->Apply(fifteenRunsTimedByHand);
BENCHMARK_CAPTURE(BM_LongestFrameWithoutAProof, level_1, "level_1")->Apply(fifteenRunsTimedByHand);
BENCHMARK_CAPTURE(BM_LongestFrameDuringAProof, level_1, "level_1")->Apply(fifteenRunsTimedByHand);
BENCHMARK(BM_FillToTheScreen)->Apply(fifteenRunsTimedByHand);

}  // namespace

BENCHMARK_MAIN();
