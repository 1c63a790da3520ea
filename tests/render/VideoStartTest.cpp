// Starting video with no display: SDL's stand-ins for one (the text-art drivers of classic SDL
// 1.2, SDL2's offscreen driver under sdl12-compat) are refused unless the player named them,
// and refused without a byte reaching the terminal. Its own program: it starts SDL's video
// with no driver named and no display, unlike every other test.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "render/VideoStart.h"

namespace {

struct Case {
    const char* what;
    const char* driver;
    const char* requested;          // SDL_VIDEODRIVER; null when unset
    const char* display;            // DISPLAY; null when unset
    std::vector<std::string> says;  // pieces of the reason; none when the game plays
    std::string never = "\x01";     // a piece the reason must not hold
};

class StandInTest : public testing::TestWithParam<Case> {};

TEST_P(StandInTest, RefusesAStandInThePlayerDidNotName) {
    const Case& c = GetParam();
    const std::string problem = video::standInProblem(c.driver, c.requested, c.display);
    if (c.says.empty()) {
        EXPECT_EQ(problem, "");
        return;
    }
    for (const std::string& piece : c.says) {
        EXPECT_NE(problem.find(piece), std::string::npos) << "\"" << piece << "\" in: " << problem;
    }
    EXPECT_EQ(problem.find(c.never), std::string::npos) << problem;
}

const std::string kChoose = "choose a video driver with SDL_VIDEODRIVER";

INSTANTIATE_TEST_SUITE_P(
    VideoStart, StandInTest,
    testing::Values(
        Case{"a window", "x11", nullptr, ":0", {}},
        Case{"the framebuffer console", "fbcon", nullptr, nullptr, {}},
        Case{"SDL2 on the console", "KMSDRM", nullptr, nullptr, {}},
        Case{"dummy, named", "dummy", "dummy", nullptr, {}},
        Case{"caca with no display",
             "caca",
             nullptr,
             nullptr,
             {"no display", "(DISPLAY is not set)", "its caca driver", "text art in this terminal",
              kChoose, "SDL_VIDEODRIVER=caca plays in the terminal after all"}},
        Case{"caca with DISPLAY empty", "caca", "", "", {"(DISPLAY is not set)"}},
        Case{"aalib with a display that doesn't answer",
             "aalib",
             nullptr,
             ":4711",
             {"DISPLAY is \":4711\", but no display answers there", "its aalib driver",
              "SDL_VIDEODRIVER=aalib"}},
        Case{"caca, named", "caca", "caca", nullptr, {}},
        Case{"caca, named in capitals", "caca", "CACA", nullptr, {}},
        Case{"caca when another was named", "caca", "x11", nullptr, {"its caca driver"}},
        Case{"offscreen with no display",
             "offscreen",
             nullptr,
             nullptr,
             {"its offscreen driver", "show nothing at all", kChoose},
             "SDL_VIDEODRIVER=offscreen"},
        Case{"offscreen, named in a list", "offscreen", "x11,offscreen", nullptr, {}},
        Case{"offscreen when others were named",
             "offscreen",
             "x11,wayland",
             nullptr,
             {"its offscreen driver"}}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name;
        for (char ch : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

// Standard output or error sent into a file while the object lives.
class CapturedStream {
public:
    explicit CapturedStream(int fd) : fd_(fd) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        char name[] = "/tmp/zephlark-stream.XXXXXX";
        file_ = mkstemp(name);
        EXPECT_GE(file_, 0);
        unlink(name);
        saved_ = dup(fd);
        dup2(file_, fd);
    }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    ~CapturedStream() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        dup2(saved_, fd_);
        close(saved_);
        close(file_);
    }

    // Everything that has reached the file so far.
    std::string text() const {
        std::fflush(nullptr);
        std::string all;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t n = pread(file_, buffer, sizeof buffer, at);
            if (n <= 0) {
                return all;
            }
            all.append(buffer, static_cast<size_t>(n));
            at += n;
        }
    }

private:
    int fd_;
    int file_ = -1;
    int saved_ = -1;
};

TEST(VideoStart, WithNoDisplayAndNoDriverNamedTheStandInIsRefusedWithoutAWordOnTheStreams) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // A terminal caca's library knows: with none (TERM unset) it ends the process as it starts,
    // which the end-to-end test of a game with no display covers.
    setenv("TERM", "xterm", 1);
    std::string problem;
    std::string out;
    std::string err;
    {
        CapturedStream capturedOut(STDOUT_FILENO);
        CapturedStream capturedErr(STDERR_FILENO);
        std::cout << "before ";
        problem = video::start();
        std::cout << "after";
        std::cerr << "error after";
        out = capturedOut.text();
        err = capturedErr.text();
    }
    if (problem.empty()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "this machine has a display without X (a framebuffer console?)";
    }
    // Classic SDL 1.2 falls back on caca here, sdl12-compat on SDL2's offscreen driver.
    EXPECT_NE(problem.find("(DISPLAY is not set)"), std::string::npos) << problem;
    EXPECT_NE(problem.find(kChoose), std::string::npos) << problem;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "video was left running";
    // What the stand-in wrote as it started and stopped (a text-art driver takes over the
    // terminal) went nowhere; the game's own text before and after it is all there is.
    EXPECT_EQ(out, "before after");
    EXPECT_EQ(err, "error after");
}

}  // namespace
