// Loaded into the real game with LD_PRELOAD by bench/pace.sh: stamps every flip of the screen,
// the moment a frame is shown, in microseconds of the steady clock, one line each into the file
// that ZEPHLARK_FLIP_STAMPS names. The game itself is the one players run, unchanged; SDL's own
// SDL_Flip, found behind this one, does the flipping.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct SDL_Surface;

namespace {

using Flip = int (*)(SDL_Surface*);

std::FILE* stampFile() {
    static std::FILE* const file = [] {
        const char* name = std::getenv("ZEPHLARK_FLIP_STAMPS");
        return name != nullptr ? std::fopen(name, "w") : nullptr;
    }();
    return file;
}

}  // namespace

extern "C" int SDL_Flip(SDL_Surface* screen) {
    static const Flip sdlsOwnFlip = reinterpret_cast<Flip>(dlsym(RTLD_NEXT, "SDL_Flip"));
    const int result = sdlsOwnFlip(screen);
    if (std::FILE* file = stampFile()) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(file, "%lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        // Out at once: a run may end with the game killed.
        std::fflush(file);
    }
    return result;
}
