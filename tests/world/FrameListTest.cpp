// Frame lists copy like vectors but share what they hold until a copy is changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "world/Animation.h"
#include "world/Block.h"
#include "world/FrameList.h"

namespace {

const Rect kA{0, 0, 8, 8};
const Rect kB{8, 0, 8, 8};
const Rect kC{16, 0, 8, 8};

TEST(FrameList, CopiesShareUntilOneOfThemChanges) {
    const struct {
        const char* what;
        std::function<void(FrameList&)> change;
        std::vector<Rect> changed;
    } cases[] = {
        {"push_back", [](FrameList& f) { f.push_back(kC); }, {kA, kB, kC}},
        {"set", [](FrameList& f) { f.set(1, kC); }, {kA, kC}},
        {"clear", [](FrameList& f) { f.clear(); }, {}},
        {"assign", [](FrameList& f) { f = {kC}; }, {kC}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh original for each case. The copy shares its storage, down to the same data
        // pointer, until the change.
        const FrameList original{kA, kB};
        FrameList copy = original;
        EXPECT_TRUE(copy.sharesWith(original));
        EXPECT_EQ(copy.data(), original.data());

        c.change(copy);
        EXPECT_EQ(copy, c.changed);
        EXPECT_EQ(original, (std::vector<Rect>{kA, kB}));
        // After any of the four changes the copy holds its own storage, and the original keeps kA,
        // kB.
        EXPECT_FALSE(copy.sharesWith(original));
    }
}

TEST(FrameList, AListOfItsOwnChangesInPlace) {
    FrameList frames{kA};
    frames.push_back(kB);
    frames.push_back(kC);  // past the first room: the list grows
    // Taken after the list has grown, so it checks that set, clear and push_back on a list with
    // one owner stay in place.
    const Rect* before = frames.data();
    frames.set(0, kC);
    EXPECT_EQ(frames.data(), before);
    EXPECT_EQ(frames, (std::vector<Rect>{kC, kB, kC}));
    frames.clear();
    EXPECT_TRUE(frames.empty());
    frames.push_back(kA);
    EXPECT_EQ(frames.data(), before) << "a cleared list keeps its room, as a vector does";
}

TEST(FrameList, AssignmentAndMovesKeepOneOwnerPerList) {
    FrameList frames{kA, kB};
    const FrameList& same = frames;
    // Assigning a list to itself through a reference must keep its frames.
    frames = same;
    EXPECT_EQ(frames, (std::vector<Rect>{kA, kB}));

    FrameList moved = std::move(frames);
    EXPECT_EQ(moved, (std::vector<Rect>{kA, kB}));
    EXPECT_TRUE(frames.empty());  // what a move leaves behind
    FrameList other{kC};
    other = std::move(moved);
    EXPECT_EQ(other, (std::vector<Rect>{kA, kB}));

    // Whichever copy goes first, the other keeps the frames.
    auto first = std::make_unique<FrameList>(other);
    FrameList second = *first;
    first.reset();
    EXPECT_EQ(second, (std::vector<Rect>{kA, kB}));
    // Equality works between lists and with a vector, and an empty list differs from a filled one.
    EXPECT_NE(FrameList{}, second);
    EXPECT_EQ(FrameList{}, std::vector<Rect>{});
}

// Blocks and animations copy their frame lists the same way: copying a block costs no frames.
TEST(FrameList, CopiedBlocksShareTheirFramesAndStepApart) {
    Animation walk;
    walk.frames = {kA, kB, kC};
    AnimatedSprite sprite(0, 0, 8, 8, 10);
    sprite.push_animation(walk);
    // The block takes the sprite's animations, with their frame lists.
    const Block original(sprite, 0, 0);
    Block copy = original;
    EXPECT_TRUE(copy.animations[0].frames.sharesWith(original.animations[0].frames));
    // lastFrameTick starts at 0, and a draw at 100 is enough for one step at rate 10, moving the
    // copy to kB.
    copy.lastBlit = 100;
    copy.animate(1);
    EXPECT_EQ(copy.src, kB);
    EXPECT_EQ(original.animations[0].currentFrame, 0);
    EXPECT_TRUE(copy.animations[0].frames.sharesWith(original.animations[0].frames))
        << "stepping reads the frames without copying them";
}

}  // namespace
