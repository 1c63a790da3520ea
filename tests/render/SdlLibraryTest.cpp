// The game runs on either SDL 1.2: classic SDL 1.2 or sdl12-compat, the SDL 1.2 API over SDL2.
// Which one a test run has loaded is seen two independent ways, and they must agree: the
// libraries in the process's memory map (sdl12-compat loads SDL2 beside itself) and the version
// the library reports (classic SDL ended at 1.2.15; sdl12-compat counts from 1.2.50 on). A run
// that names the library it means to test (ZEPHLARK_EXPECT_SDL=classic or sdl12-compat) fails
// on the other, so that a run meant for one library can never pass on the other.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The file names of everything mapped into this process.
std::string mappedFiles() {
    std::ifstream maps("/proc/self/maps");
    std::string files;
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos) {
            files += line.substr(slash) + "\n";
        }
    }
    return files;
}

}  // namespace

TEST(SdlLibrary, MemoryMapAndVersionNameTheSameLibraryAndTheOneTheRunExpects) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const std::string files = mappedFiles();
    const SDL_version* version = SDL_Linked_Version();
    SDL_Quit();

    ASSERT_NE(files.find("/libSDL-1.2.so"), std::string::npos) << "no SDL 1.2 is mapped:\n"
                                                               << files;
    const bool sdl2Mapped = files.find("/libSDL2-2.0.so") != std::string::npos;
    const std::string byMap = sdl2Mapped ? "sdl12-compat" : "classic";

    ASSERT_NE(version, nullptr);
    ASSERT_EQ(version->major, 1);
    ASSERT_EQ(version->minor, 2);
    const std::string byVersion = version->patch >= 50 ? "sdl12-compat" : "classic";
    EXPECT_EQ(byMap, byVersion) << "SDL reports version 1.2." << int(version->patch)
                                << ", and SDL2 is " << (sdl2Mapped ? "" : "not ") << "mapped";

    const char* expected = std::getenv("ZEPHLARK_EXPECT_SDL");
    if (expected != nullptr) {
        EXPECT_EQ(byMap, expected) << "the run expects " << expected << ", the process has:\n"
                                   << files;
    }
    std::printf("SDL 1.2 library: %s, version 1.2.%d\n", byMap.c_str(), int(version->patch));
}
