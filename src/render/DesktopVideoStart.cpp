// Starting video on the desktop, where SDL may fall back on a driver that stands in for a
// display (see VideoStart.h) when there is none.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "render/VideoStart.h"

namespace {

// While it lives, standard input, output and error lead nowhere. A text-art driver takes over
// the terminal as it starts (and lets go of it as it stops), before the game can know which
// driver SDL chose: this way nothing of it reaches the terminal or a log.
class QuietStandardStreams {
public:
    QuietStandardStreams() {
        const int nowhere = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (nowhere < 0) {
            return;
        }
        flushAll();
        for (int fd = 0; fd < kStreams; ++fd) {
            saved_[fd] = fcntl(fd, F_DUPFD_CLOEXEC, kStreams);
            dup2(nowhere, fd);
        }
        close(nowhere);
        quiet_ = true;
    }

    ~QuietStandardStreams() { restore(); }

    QuietStandardStreams(const QuietStandardStreams&) = delete;
    QuietStandardStreams& operator=(const QuietStandardStreams&) = delete;

    // The streams lead where they did before; what was written meanwhile and still sits in a
    // buffer goes nowhere too.
    void restore() {
        if (!quiet_) {
            return;
        }
        flushAll();
        for (int fd = 0; fd < kStreams; ++fd) {
            if (saved_[fd] >= 0) {
                dup2(saved_[fd], fd);
                close(saved_[fd]);
            } else {
                close(fd);  // it was closed before
            }
        }
        quiet_ = false;
    }

private:
    static constexpr int kStreams = 3;

    static void flushAll() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
    }

    int saved_[kStreams] = {-1, -1, -1};
    bool quiet_ = false;
};

// The streams while SDL picks a driver on its own. A stand-in may end the process there and
// then: caca's terminal library exits when it finds no terminal it knows (TERM unset). The
// player then hears why all the same, from an exit handler.
QuietStandardStreams* whileSdlChooses = nullptr;

void explainExitWhileSdlChooses() {
    if (whileSdlChooses == nullptr) {
        return;
    }
    whileSdlChooses->restore();
    whileSdlChooses = nullptr;
    // SDL names the driver it is starting.
    char name[32] = "";
    SDL_VideoDriverName(name, sizeof name);
    std::string why = video::standInProblem(name, nullptr, std::getenv("DISPLAY"));
    if (why.empty()) {
        why = std::string("SDL's ") + (name[0] != '\0' ? name : "video") +
              " driver ended the game as it started";
    }
    std::fprintf(stderr, "Unable to init SDL: %s\n", why.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

namespace video {

std::string start() {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = requested != nullptr && requested[0] != '\0';
    std::string problem;
    {
        // A driver the player chose starts in the open, as it always has.
        std::optional<QuietStandardStreams> quiet;
        if (!chosen) {
            static const bool handlerSet = std::atexit(explainExitWhileSdlChooses) == 0;
            (void)handlerSet;
            quiet.emplace();
            whileSdlChooses = &*quiet;
        }
        const int started = SDL_Init(SDL_INIT_VIDEO);
        whileSdlChooses = nullptr;
        if (started < 0) {
            return SDL_GetError();
        }
        char name[32] = "";
        SDL_VideoDriverName(name, sizeof name);
        problem = standInProblem(name, requested, std::getenv("DISPLAY"));
        if (!problem.empty()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    return problem;
}

}  // namespace video
