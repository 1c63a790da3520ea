// One frame of the tile editor on the shipped level, by what the mouse does: nothing held,
// painting (a copy of the brush, no file read), erasing and copying (each reads a tile file
// from disk in every frame the button is held); the studio's map (M) of the shipped level with
// its way; and the console's status block. Run from the project root.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "app/Console.h"
#include "editor/MapStrip.h"
#include "editor/TileEditor.h"
#include "editor/Way.h"
#include "flight/Flight.h"
#include "input/Actions.h"
#include "input/MouseAndKeyboard.h"
#include "pilot/Proof.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"
#include "render/Graphics.h"

namespace {

Graphics& graphics() {
    static Graphics* g = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        return new Graphics(768, 512, 64);
    }();
    return *g;
}

enum Action { kIdle, kPaint, kErase, kCopy };

void BM_EditorFrame(benchmark::State& state, Action action) {
    QuietStdout quiet;
    Level level(8, 64, TileReader());
    LevelReader().populateLevel("level_0", level, tileImagesFrom(graphics()));
    TileEditor editor;
    editor.brush = editor.tileReader.getTile("square_0");
    MouseAndKeyboard keys;
    keys.mouseX = 5 * 64 + 10;  // over rock in the shipped level's first screen
    keys.mouseY = 7 * 64 + 10;
    keys.leftButton = action == kPaint || action == kErase;
    keys.middleButton = action == kCopy;
    keys.keys[KEY_LCTRL].down = action == kErase;
    input::Actions actions(input::kGameBindings);
    const std::function<void(uint32_t)> noPause = [](uint32_t) {};
    const long before = allocationCount();
    for (auto _ : state) {
        actions.update(keys);  // the frame's scan, read through the game's table
        editor.act(actions, level, graphics(), noPause);
        graphics().discardText();
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_EditorFrame, idle, kIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorFrame, paint, kPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorFrame, erase, kErase)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorFrame, copy, kCopy)->Unit(benchmark::kMicrosecond);

// The map's drawing in one frame, with the way a proof of the shipped level found.
void BM_StudioMap(benchmark::State& state) {
    QuietStdout quiet;
    Level level(8, 64, TileReader());
    LevelReader().populateLevel("level_0", level, tileImagesFrom(graphics()));
    Entity robot = EntityReader().getEntity("robot");
    flight::putAtStart(robot);
    const editor::Way way = editor::wayOf(pilot::proveLevel(kPlayfieldPhysics, robot, level, false),
                                          robot, pilot::EmptyCells::of(level));
    for (auto _ : state) {
        editor::drawMap(graphics(), level, way, true, 0);
        graphics().discardText();
    }
}
BENCHMARK(BM_StudioMap)->Unit(benchmark::kMicrosecond);

void BM_StatusBlock(benchmark::State& state) {
    int32_t frames = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(console::statusBlock(frames, frames - 1, 7, false, true));
        ++frames;
    }
}
BENCHMARK(BM_StatusBlock);

}  // namespace

BENCHMARK_MAIN();
