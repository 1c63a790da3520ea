#pragma once

#include <cstdint>

// Holds a frame loop to a steady number of frames a second, or to none. All game motion is
// counted in frames, so the pace of the frames is the pace of the game.
//
// A run of frames begins at a moment `start`; its frame k ends at its deadline, start + k/N
// seconds, with the frame's own fixed pause still taken in full when the deadline comes sooner.
// Deadlines follow from the start, not from the frame before, so a late frame does not make the
// next ones late: they end on time again as soon as they can. A run begins again after every
// pause the frames don't count (a countdown, a toggle's wait), so that nothing races to catch
// up on it, and when a frame finds itself far behind (a stalled machine).
//
// Times are milliseconds on a steady clock, in an unsigned 32-bit counter that may wrap: only
// differences between nearby times are used.
class FramePacer {
public:
    static constexpr int kMinRate = 1;
    static constexpr int kMaxRate = 1000;
    // A frame whose deadline has passed by more than this begins a new run instead.
    static constexpr uint32_t kMaxLagMs = 100;

    // No limit: every frame takes only its own fixed pause.
    FramePacer() = default;
    // `framesPerSecond` from kMinRate to kMaxRate, or 0 for no limit; a rate beyond those ends
    // is taken as the nearest end.
    explicit FramePacer(int framesPerSecond);

    int framesPerSecond() const { return rate_; }
    bool limited() const { return rate_ > 0; }

    // Changes the rate (0: no limit); a new run begins with the next frame.
    void setRate(int framesPerSecond);

    // A frame begins at `now`: the first frame after a new rate or a restart begins a run.
    void frameBegins(uint32_t now);

    // A new run begins at `now`: the next frame to end is its first, due 1/N s later.
    void restart(uint32_t now);

    // How long the frame that has done its work at `now` pauses before the next one begins:
    // until its deadline, and never less than `minimumMs`. Without a limit, `minimumMs`.
    uint32_t pauseAfterFrame(uint32_t now, uint32_t minimumMs);

    // The steady clock's milliseconds, wrapping every 2^32 ms (about 49.7 days).
    static uint32_t steadyMilliseconds();

private:
    int rate_ = 0;
    bool running_ = false;  // a run has begun at start_
    uint32_t start_ = 0;    // the run's start, moved on by a second every rate_ frames
    int frames_ = 0;        // frames of the run ended since start_, below rate_
};
