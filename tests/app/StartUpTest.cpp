// The whole program in-process, from its entry to its return: what stands on standard output
// while the first frame runs, and what is there when the program ends. A script reading the
// game's output waits for "Ready!" while the game sits on its welcome picture, so "Ready!" must
// be out at once, not pushed out later by the first status block; and the last line must be
// ended and out before the game returns.
//
// The frame loop's sleeps go through this program's SDL_Delay, which looks at standard output
// during the first frame's sleep and then asks the game to close its window.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SdlEvents.h"
#include "StdoutFile.h"
#include "app/Entry.h"
#include "app/Game.h"
#include "world/TileType.h"

namespace {

const StdoutFile* output = nullptr;  // standard output while the program runs
int frameSleeps = 0;
std::string duringFirstFrame;  // what had reached standard output in the first frame's sleep

using Delay = void (*)(Uint32);

// SDL's own delay, found behind this program's definition of the same name.
Delay sdlDelay() {
    static const Delay delay = reinterpret_cast<Delay>(dlsym(RTLD_NEXT, "SDL_Delay"));
    return delay;
}

}  // namespace

extern "C" void SDL_Delay(Uint32 ms) {
    if (output != nullptr && ms == Scene::kFrameSleepMs && ++frameSleeps == 1) {
        duringFirstFrame = output->reached();
        // The next frame takes the close request and is the last.
        drainQueue();
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
    }
    if (sdlDelay() != nullptr) {
        sdlDelay()(ms);
    }
}

namespace {

// What start-up writes: the loading line, the type number of every cell of the level as the
// level file names it, and "Ready!", all on the one line the status blocks later replace.
std::string startUpText() {
    std::ifstream level("data/levels/level_0.lvl");
    std::string text = "Loading. . . ";
    int cells = 0;
    for (std::string name; cells < 8 * 64 && level >> name; ++cells) {
        TileType type = EMPTY;
        EXPECT_TRUE(tileTypeFromName(name, type)) << name;
        text += std::to_string(static_cast<int>(type)) + "\n";
    }
    EXPECT_EQ(cells, 8 * 64);
    return text + "Ready!";
}

TEST(StartUp, ReadyIsOutBeforeTheFirstFrameEndsAndTheLineIsEndedAtTheEnd) {
    ASSERT_NE(sdlDelay(), nullptr);
    const std::string expected = startUpText();

    StdoutFile stdoutFile;
    output = &stdoutFile;
    char name[] = "zephlark";
    char* argv[] = {name, nullptr};
    const int code = SDL_main(1, argv);
    const std::string atReturn = stdoutFile.reached();
    output = nullptr;
    stdoutFile.restore();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(frameSleeps, 2) << "the close request ends the loop after the second frame";
    EXPECT_EQ(duringFirstFrame, expected);
    // Two frames write no status block; the teardown ends the line and flushes it.
    EXPECT_EQ(atReturn, expected + "\n");
}

}  // namespace
