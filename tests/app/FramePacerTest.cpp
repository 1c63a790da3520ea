// The pace's deadline arithmetic, on a clock the test moves by hand: every frame ends at its
// deadline, late frames don't delay the ones after them, pauses and long stalls begin a new run,
// and a wrapping millisecond counter changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/FramePacer.h"

namespace {

constexpr uint32_t kMinimum = 6;  // the frame's own fixed pause

// A loop on an injected clock: each frame works `workMs`, then pauses as the pacer says, and
// the clock moves on by both.
struct Loop {
    FramePacer pacer;
    uint32_t now;

    Loop(int rate, uint32_t start) : pacer(rate), now(start) {}

    // Runs one frame; returns its pause.
    uint32_t frame(uint32_t workMs) {
        pacer.frameBegins(now);
        now += workMs;
        const uint32_t pause = pacer.pauseAfterFrame(now, kMinimum);
        now += pause;
        return pause;
    }

    // The moments at which `count` frames of `workMs` each end their pause, from `now`.
    std::vector<uint32_t> ends(int count, uint32_t workMs) {
        std::vector<uint32_t> moments;
        for (int i = 0; i < count; ++i) {
            frame(workMs);
            moments.push_back(now);
        }
        return moments;
    }
};

TEST(FramePacer, FramesEndOnTheirDeadlinesExactlyNPerSecond) {
    Loop loop(60, 1000);
    // Deadlines at 1000 + floor(k * 1000 / 60): 16.67 ms apart, rounded down each time.
    EXPECT_EQ(loop.ends(6, 2), (std::vector<uint32_t>{1016, 1033, 1050, 1066, 1083, 1100}));
    // Sixty frames after the start is exactly one second after it, and so on.
    loop.ends(54, 2);
    EXPECT_EQ(loop.now, 2000u);
    loop.ends(600, 3);
    EXPECT_EQ(loop.now, 12000u);
}

TEST(FramePacer, ShortDeadlinesStillGetTheFramesOwnPause) {
    // 125 a second is 8 ms a frame: a frame of 3 ms work would end 5 ms later, but takes its 6.
    Loop loop(125, 0);
    EXPECT_EQ(loop.frame(3), kMinimum);
    // The next deadline (16) is still kept: 9 ms done, 7 ms to go.
    EXPECT_EQ(loop.frame(0), 7u);
    EXPECT_EQ(loop.now, 16u);
    // At 1000 a second no deadline is ever further off than the frame's own pause.
    Loop fastest(1000, 0);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(fastest.frame(0), kMinimum) << "frame " << i;
    }
}

TEST(FramePacer, ALateFrameDoesNotMakeTheNextOnesLate) {
    Loop loop(50, 0);  // 20 ms a frame: deadlines 20, 40, 60, ...
    loop.ends(2, 1);
    ASSERT_EQ(loop.now, 40u);
    // The third frame works 50 ms: it ends at 90, 30 ms past its deadline of 60, and takes only
    // its own pause.
    EXPECT_EQ(loop.frame(50), kMinimum);
    EXPECT_EQ(loop.now, 96u);
    // The next ones hurry, each with its own pause, until they are back on the old deadlines
    // (80 and 100 are past; 120 is not): nothing is lost and nothing is pushed later.
    EXPECT_EQ(loop.ends(4, 1), (std::vector<uint32_t>{103, 110, 120, 140}));
}

TEST(FramePacer, APauseBeginsANewRunAfterIt) {
    Loop loop(50, 0);
    loop.ends(3, 1);
    ASSERT_EQ(loop.now, 60u);
    // A frame waits 1000 ms in the middle (a countdown step) and the pacer is told when it
    // goes on: the frame then ends one frame's time later, not with a rush of frames for the
    // second it spent waiting.
    loop.pacer.frameBegins(loop.now);
    loop.now += 1000;
    loop.pacer.restart(loop.now);
    EXPECT_EQ(loop.pacer.pauseAfterFrame(loop.now, kMinimum), 20u);
    loop.now += 20;
    EXPECT_EQ(loop.ends(3, 1), (std::vector<uint32_t>{1100, 1120, 1140}));
}

TEST(FramePacer, AFrameFarBehindBeginsANewRunInsteadOfRacing) {
    Loop loop(50, 0);
    loop.ends(1, 1);
    // The machine stalls: the frame ends 500 ms late, more than kMaxLagMs. It takes its own
    // pause and the run begins again after it, at 526.
    ASSERT_GT(500u, FramePacer::kMaxLagMs);
    EXPECT_EQ(loop.frame(520), kMinimum);
    EXPECT_EQ(loop.now, 546u);
    EXPECT_EQ(loop.ends(3, 1), (std::vector<uint32_t>{566, 586, 606}));
}

TEST(FramePacer, AWrappingClockKeepsTheSamePace) {
    // The same frames, once from 1000 and once from 40 ms before the counter wraps.
    const uint32_t beforeWrap = UINT32_MAX - 39;
    for (uint32_t work : {1u, 25u}) {
        SCOPED_TRACE(work);
        Loop plain(60, 1000);
        Loop wrapping(60, beforeWrap);
        for (int i = 0; i < 200; ++i) {
            const uint32_t extra = i == 7 ? 30 : 0;  // one late frame on the way
            ASSERT_EQ(plain.frame(work + extra), wrapping.frame(work + extra)) << "frame " << i;
        }
        EXPECT_EQ(plain.now - 1000, wrapping.now - beforeWrap);
    }
}

TEST(FramePacer, WithoutALimitEveryPauseIsTheFramesOwn) {
    Loop loop(0, 5000);
    EXPECT_FALSE(loop.pacer.limited());
    EXPECT_EQ(loop.frame(0), kMinimum);
    EXPECT_EQ(loop.frame(40), kMinimum);
    EXPECT_EQ(FramePacer().pauseAfterFrame(123, 9), 9u);
}

TEST(FramePacer, ANewRateBeginsANewRunWithTheNextFrame) {
    Loop loop(50, 0);
    loop.ends(2, 1);
    loop.pacer.setRate(100);
    EXPECT_EQ(loop.pacer.framesPerSecond(), 100);
    EXPECT_EQ(loop.ends(3, 1), (std::vector<uint32_t>{50, 60, 70}));
    loop.pacer.setRate(0);
    EXPECT_EQ(loop.frame(1), kMinimum);
    EXPECT_EQ(loop.now, 77u);
}

TEST(FramePacer, RatesBeyondTheEndsAreTakenAsTheNearestEnd) {
    EXPECT_EQ(FramePacer(5000).framesPerSecond(), FramePacer::kMaxRate);
    EXPECT_EQ(FramePacer(-3).framesPerSecond(), 0);
    EXPECT_EQ(FramePacer(1).framesPerSecond(), 1);
    Loop slowest(1, 0);
    EXPECT_EQ(slowest.frame(10), 990u);
}

}  // namespace
