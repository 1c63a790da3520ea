// Work done beside the game's frames, a slice at a time: the studio's live proof and its fill of
// a level's empty columns, the player's game's grading of its caves.
// On the desktop it runs on a thread of its own at a lower priority, which steps aside for the
// game's frames; in the browser, which has no threads here, in the slices of time the game hands
// it between frames. The two ways are the two definitions of this class (DesktopBackground.cpp,
// WebBackground.cpp). A newer job gives up the one in progress.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace jobs {

class Background {
public:
    // Works on, up to about `frames` frames' worth; true once over. It must share nothing with
    // the game's objects: on the desktop it runs on another thread.
    using Job = std::function<bool(int32_t frames)>;

    Background();
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // Gives up the job in progress and begins `job`; returns at once.
    void start(Job job);

    // The job's turn where it has no thread: works on it until `budgetMs` milliseconds have
    // passed or it is over. Where it has a thread of its own, returns at once.
    void work(uint32_t budgetMs);

    // Whether a job is under way (begun and neither over nor given up).
    bool busy() const;

    // True once, the first time it is asked after the latest job came to its end; the job's
    // results may then be read, nothing works on them any more.
    bool takeDone();

    // Waits for the latest job to end (tests). Where there is no thread, works it to the end.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace jobs
