/*
 * Checks how AnimatedSprite steps through its current animation: by mode (loop, ping-pong, play
 * once), by direction and by step size n. A step happens only once the draw time lastBlit is a
 * full period past lastFrameTick, the time of the last change. The helpers build a sprite with one
 * animation whose frames each have their own rectangle, so comparing src with frameRect tells
 * which frame is shown. Other tests cover construction, copies, setCurrentFrame, showCurrentFrame,
 * and bad data that a step must survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/AnimatedSprite.h"

namespace {

// Each index gives its own x, so a src rectangle names one frame: frame 3 is {30, 5, 10, 12}.
Rect frameRect(int i) {
    return Rect{i * 10, 5, 10, 12};
}

// A sprite at the default rate (period 55 ms) playing one animation of `count` frames.
AnimatedSprite spriteWith(int count, int32_t mode, int32_t direction, int32_t start) {
    AnimatedSprite s(0, 0, 10, 12, AnimatedSprite::kDefaultFrameRate);
    Animation a;
    a.mode = mode;
    a.direction = direction;
    a.currentFrame = start;
    for (int i = 0; i < count; ++i) {
        a.frames.push_back(frameRect(i));
    }
    s.push_animation(a);
    return s;
}

// Draws the sprite one period later and steps it, as the drawing code does.
void drawAndStep(AnimatedSprite& s, int32_t n, uint32_t later = 55) {
    // Only lastBlit moves here. A fresh sprite has lastFrameTick 0, so the default 55 is exactly
    // one period and gives one step.
    s.lastBlit += later;
    s.animate(n);
}

struct SequenceCase {
    const char* what;
    int frames;
    int32_t mode;
    int32_t direction;
    int32_t start;
    int32_t n;
    std::vector<int32_t> expected;  // current frame after each step
};

TEST(AnimatedSprite, StepsThroughFramesByMode) {
    // Worked cases: a 3-frame loop from 2 by 5 goes to (2 + 5) % 3 = 1, then (1 + 5) % 3 = 0. A
    // 4-frame ping-pong turns at each end, from 3 back to 2 and from 0 up to 1. Play once stops on
    // the end it runs toward. Mode 7 is expected to loop.
    const SequenceCase cases[] = {
        {"loop", 4, Animation::kLoop, Animation::kForward, 0, 1, {1, 2, 3, 0, 1, 2}},
        {"ping-pong", 4, Animation::kPingPong, Animation::kForward, 0, 1, {1, 2, 3, 2, 1, 0, 1, 2}},
        {"two-frame ping-pong", 2, Animation::kPingPong, Animation::kForward, 0, 1, {1, 0, 1, 0}},
        {"play once forward", 4, Animation::kPlayOnce, Animation::kForward, 0, 1, {1, 2, 3, 3, 3}},
        {"play once backward", 4, Animation::kPlayOnce, Animation::kBackward, 3, 1, {2, 1, 0, 0}},
        {"wrap by more than the count", 3, Animation::kLoop, Animation::kForward, 2, 5, {1, 0}},
        {"one-frame loop", 1, Animation::kLoop, Animation::kForward, 0, 1, {0, 0, 0}},
        {"unknown mode loops", 3, 7, Animation::kForward, 0, 1, {1, 2, 0, 1}},
        {"step of 0 repeats the frame", 3, Animation::kLoop, Animation::kForward, 1, 0, {1, 1}},
        // Outside what the game's files produce; these carry on from the other end.
        {"backward loop", 4, Animation::kLoop, Animation::kBackward, 1, 1, {0, 3, 2, 1, 0}},
        {"one-frame ping-pong", 1, Animation::kPingPong, Animation::kForward, 0, 1, {0, 0, 0}},
        {"ping-pong by 3 of 4", 4, Animation::kPingPong, Animation::kForward, 2, 3, {3, 0, 3}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatedSprite s = spriteWith(c.frames, c.mode, c.direction, c.start);
        std::vector<int32_t> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            drawAndStep(s, c.n);
            const int32_t frame = s.animations[0].currentFrame;
            seen.push_back(frame);
            // Whatever the mode, each step must leave the frame within 0..frames-1 and src showing
            // that frame.
            ASSERT_GE(frame, 0);
            ASSERT_LT(frame, c.frames);
            EXPECT_EQ(s.src, frameRect(frame));
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(AnimatedSprite, ChangesFrameOnlyOncePerPeriodOfDrawTime) {
    AnimatedSprite s = spriteWith(4, Animation::kLoop, Animation::kForward, 0);
    // From lastFrameTick 1000 with a 55 ms period, 1054 is one short and changes nothing, not even
    // src. 1055 steps and restamps lastFrameTick as 1055, so the next step needs 1055 + 55 = 1110.
    s.lastBlit = 1000;
    s.lastFrameTick = 1000;
    s.lastBlit = 1054;
    s.animate(1);
    EXPECT_EQ(s.animations[0].currentFrame, 0);
    EXPECT_EQ(s.src, Rect{});
    EXPECT_EQ(s.lastFrameTick, 1000u);

    s.lastBlit = 1055;
    s.animate(1);
    EXPECT_EQ(s.animations[0].currentFrame, 1);
    EXPECT_EQ(s.src, frameRect(1));
    EXPECT_EQ(s.lastFrameTick, 1055u);

    // The next period counts from the draw that made the change.
    s.lastBlit = 1109;
    s.animate(1);
    EXPECT_EQ(s.animations[0].currentFrame, 1);
    s.lastBlit = 1110;
    s.animate(1);
    EXPECT_EQ(s.animations[0].currentFrame, 2);
}

TEST(AnimatedSprite, GateComparesDrawTimesAsASignedDifference) {
    AnimatedSprite s = spriteWith(3, Animation::kLoop, Animation::kForward, 0);
    s.lastFrameTick = 100;
    s.lastBlit = 40;  // earlier than the last change: no step
    // The signed difference is -60 here. Taken unsigned, 40 - 100 would be near 2^32 and would
    // pass the gate.
    s.animate(1);
    EXPECT_EQ(s.animations[0].currentFrame, 0);

    // Across the wrap of the 32-bit tick counter the difference is still 60 ms.
    s.lastFrameTick = 0xFFFFFFF0u;
    // 0xFFFFFFF0 is 16 short of the wrap, so a draw at 44 comes 16 + 44 later.
    s.lastBlit = 44;
    s.animate(1);
    EXPECT_EQ(s.animations[0].currentFrame, 1);
}

TEST(AnimatedSprite, RatesAbove1000StepOnEveryCall) {
    AnimatedSprite s = spriteWith(3, Animation::kLoop, Animation::kForward, 0);
    // lastBlit never moves here, so both steps come with no draw time between them and take the
    // frame from 0 to 2.
    s.frameRate = 1001;
    s.animate(1);
    s.animate(1);
    EXPECT_EQ(s.animations[0].currentFrame, 2);
}

TEST(AnimatedSprite, OneFrameLoopStillRestartsTheTiming) {
    AnimatedSprite s = spriteWith(1, Animation::kLoop, Animation::kForward, 0);
    s.lastBlit = 300;
    // Frame 0 cannot change, yet the step still stamps lastFrameTick with 300 and shows frame 0.
    s.animate(1);
    EXPECT_EQ(s.lastFrameTick, 300u);
    EXPECT_EQ(s.src, frameRect(0));
}

TEST(AnimatedSprite, PlayOnceRestingKeepsTheTimeOfItsLastChange) {
    AnimatedSprite s = spriteWith(2, Animation::kPlayOnce, Animation::kForward, 0);
    drawAndStep(s, 1);
    const uint32_t changed = s.lastFrameTick;
    // The first step, at 55, reached the last frame, 1. This one has nowhere to go and must not
    // restamp the time with 110.
    drawAndStep(s, 1);
    EXPECT_EQ(s.animations[0].currentFrame, 1);
    EXPECT_EQ(s.lastFrameTick, changed);
}

TEST(AnimatedSprite, SetCurrentFrameTakesEffectAtTheNextStep) {
    AnimatedSprite s = spriteWith(4, Animation::kLoop, Animation::kForward, 0);
    drawAndStep(s, 1);
    s.setCurrentFrame(2);
    EXPECT_EQ(s.animations[0].currentFrame, 2);
    // setCurrentFrame moves only the index. src waits for the next step, which goes from 2 to 3.
    EXPECT_EQ(s.src, frameRect(1));
    drawAndStep(s, 1);
    EXPECT_EQ(s.animations[0].currentFrame, 3);
    EXPECT_EQ(s.src, frameRect(3));
}

TEST(AnimatedSprite, ConstructionChoosesNoFrame) {
    const AnimatedSprite made(3, 4, 5, 6, 12);
    EXPECT_EQ(made.src, Rect{});
    EXPECT_EQ(made.dst, (Rect{3, 4, 5, 6}));
    EXPECT_EQ(made.frameRate, 12);
    EXPECT_EQ(made.lastFrameTick, 0u);
    EXPECT_EQ(made.animationIndex, 0);
    EXPECT_TRUE(made.animations.empty());
    EXPECT_EQ(made.lastBlit + made.state + made.surfaceIndex, 0);

    const AnimatedSprite byDefault;
    EXPECT_EQ(byDefault.frameRate, 18);
    EXPECT_EQ(byDefault.dst, Rect{});
}

TEST(AnimatedSprite, CopiesStepIndependently) {
    AnimatedSprite original = spriteWith(4, Animation::kLoop, Animation::kForward, 0);
    AnimatedSprite copy = original;
    drawAndStep(copy, 1);
    drawAndStep(copy, 1);
    // Changing the copy's frame list must leave the original's frames and position alone.
    copy.animations[0].frames.set(0, Rect{99, 99, 99, 99});
    EXPECT_EQ(original.animations[0].currentFrame, 0);
    EXPECT_EQ(original.animations[0].frames[0], frameRect(0));
    drawAndStep(original, 1);
    EXPECT_EQ(original.animations[0].currentFrame, 1);
    EXPECT_EQ(copy.animations[0].currentFrame, 2);
}

TEST(AnimatedSprite, PushAnimationKeepsACopy) {
    AnimatedSprite s;
    Animation a;
    a.frames.push_back(frameRect(0));
    s.push_animation(a);
    // This frame is added after push_animation, so the copy the sprite stored must not see it.
    a.frames.push_back(frameRect(1));
    ASSERT_EQ(s.animations.size(), 1u);
    EXPECT_EQ(s.animations[0].frames.size(), 1u);
}

// Blocks read from odd files may break what stepping relies on; a step must never fail.
TEST(AnimatedSprite, StepsSafelyOutsideWhatTheFilesPromise) {
    struct Case {
        const char* what;
        int frames;
        int32_t frameRate;
        int32_t animationIndex;
        int32_t start;
        int32_t expectedFrame;  // -1: no animation to look at
        bool srcShowsFrame;
    };
    // Three steps of 1 round a 3-frame loop return to the start, so a wild start must end up
    // brought into range: 1000000 = 333333 * 3 + 1 gives 1, and -7 = -3 * 3 + 2 gives 2. A rate of
    // 0 or below shows its frame but holds it. No frames, or no animation at the index, leave src
    // empty.
    const Case cases[] = {
        {"rate 0 shows its frame and holds it", 3, 0, 0, 1, 1, true},
        {"negative rate likewise", 3, -4, 0, 2, 2, true},
        {"animation without frames", 0, 18, 0, 0, 0, false},
        {"index past the list", 3, 18, 1, 0, -1, false},
        {"negative index", 3, 18, -1, 0, -1, false},
        {"current frame far past the end", 3, 18, 0, 1000000, 1, true},
        {"negative current frame", 3, 18, 0, -7, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimatedSprite s = spriteWith(c.frames, Animation::kLoop, Animation::kForward, c.start);
        s.frameRate = c.frameRate;
        s.animationIndex = c.animationIndex;
        for (int i = 0; i < 3; ++i) {
            drawAndStep(s, 1);
        }
        // -1 marks the cases where animationIndex points at no animation.
        if (c.expectedFrame >= 0) {
            EXPECT_EQ(s.animations[0].currentFrame, c.expectedFrame);
        }
        EXPECT_EQ(s.src, c.srcShowsFrame ? frameRect(c.expectedFrame) : Rect{});
    }

    // A sprite with no animations at all: stepping and setCurrentFrame must change nothing
    // visible.
    AnimatedSprite empty;
    drawAndStep(empty, 1);
    empty.setCurrentFrame(3);
    EXPECT_EQ(empty.src, Rect{});
}

}  // namespace

TEST(AnimatedSprite, ShowCurrentFrameGivesANewSpriteItsFrameWithoutStepping) {
    AnimatedSprite s = spriteWith(3, 0, 0, 0);
    // Fills the empty src from current frame 0 without stepping, so lastFrameTick and the index
    // stay as built.
    s.showCurrentFrame();
    EXPECT_EQ(s.src, frameRect(0));
    EXPECT_EQ(s.lastFrameTick, 0u);
    EXPECT_EQ(s.animations[0].currentFrame, 0);
    // The animation then runs as it would have: the step after the first draw shows frame 1.
    drawAndStep(s, 1);
    EXPECT_EQ(s.src, frameRect(1));
}

TEST(AnimatedSprite, ShowCurrentFrameLeavesAChosenOrMissingFrameAlone) {
    struct Case {
        const char* what;
        AnimatedSprite sprite;
        Rect src;  // what src must hold afterwards
    };
    AnimatedSprite chosen = spriteWith(3, 0, 0, 2);
    // src already shows frame 1 while the index is 2, and a frame already shown is kept.
    chosen.src = frameRect(1);
    AnimatedSprite outOfRange = spriteWith(3, 0, 0, 7);
    // Unlike stepping, which brings a wild index into range, showCurrentFrame leaves src empty for
    // 7 or -1 of 3 frames.
    AnimatedSprite negative = spriteWith(3, 0, 0, -1);
    AnimatedSprite wrongAnimation = spriteWith(3, 0, 0, 0);
    wrongAnimation.animationIndex = 1;
    const Case cases[] = {
        {"a frame already shown", chosen, frameRect(1)},
        {"no animation", AnimatedSprite(), Rect{}},
        {"no frames", spriteWith(0, 0, 0, 0), Rect{}},
        {"current frame past the end", outOfRange, Rect{}},
        {"current frame below 0", negative, Rect{}},
        {"animation index past the end", wrongAnimation, Rect{}},
    };
    // Taken by value, because showCurrentFrame changes the sprite and the table is const.
    for (Case c : cases) {
        c.sprite.showCurrentFrame();
        EXPECT_EQ(c.sprite.src, c.src) << c.what;
    }
}
