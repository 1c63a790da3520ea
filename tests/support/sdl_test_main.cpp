// Runs the tests with SDL on its dummy video driver: real surfaces and a real event queue,
// no window on any display. A run that names the SDL 1.2 it means to test
// (ZEPHLARK_EXPECT_SDL=classic or sdl12-compat) runs no test on the other one; a program that
// calls nothing of SDL has none mapped, and runs the same on either.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "BuildKind.h"

namespace {

// Which SDL 1.2 the dynamic linker mapped: classic SDL's file is libSDL-1.2.so.0.*,
// sdl12-compat's libSDL-1.2.so.1.*. Empty when none is mapped.
std::string mappedSdl() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t at = line.find("/libSDL-1.2.so.");
        if (at != std::string::npos) {
            const char major = line[at + std::strlen("/libSDL-1.2.so.")];
            return major == '0' ? "classic" : "sdl12-compat";
        }
    }
    return "";
}

}  // namespace

bool checkedBuild() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    const char* expected = std::getenv("ZEPHLARK_EXPECT_SDL");
    if (expected != nullptr && *expected != '\0') {
        const std::string mapped = mappedSdl();
        if (!mapped.empty() && mapped != expected) {
            std::fprintf(stderr, "The run expects SDL 1.2 %s; this program runs on %s\n", expected,
                         mapped.c_str());
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}

#if defined(__SANITIZE_ADDRESS__)
// What the sanitizers do unless the environment says otherwise: leaks reported at the end, a
// stack for every undefined behaviour, and the leaks of libraries that are not ours left out
// (tests/sanitizer/lsan.supp, read into ZEPHLARK_LSAN_SUPPRESSIONS by the build).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return ZEPHLARK_LSAN_SUPPRESSIONS;
}
#endif
