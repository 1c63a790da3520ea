/*
 * Tests the entity reader against small entity files written into a temporary content tree. The
 * header gives the entity's box. BLOCK records carry a sprite placed at the box corner plus its
 * offsets, ANIMATION records gather frame rectangles into the pending block, and each ENDBLOCK
 * appends a copy of that block. Every read happens inside the tree with stdout captured, so the
 * tests also check that good and bad files print nothing and that only a file that can't be opened
 * is reported. Case tables cover layout, grammar quirks, malformed input, odd frame rates and
 * over-long names.
 */
#include <gtest/gtest.h>

#include <string>

#include "CapturedOutput.h"
#include "TestDirs.h"
#include "readers/EntityReader.h"

namespace {

// Reads `text` as the entity file "thing" from a content tree of its own.
Entity readThing(const std::string& text, std::string* output = nullptr) {
    TempDir dir;
    dir.write("data/entities/thing.ent", text);
    // The reader opens data/entities/<name>.ent relative to the working directory, so the tree is
    // entered first; being declared after dir, inside is destroyed first, leaving the folder
    // before it is removed.
    ScopedWorkingDir inside(dir.path());
    EntityReader reader;
    // Capturing starts before the read so anything getEntity prints lands in out, which callers
    // compare with "" or a message.
    captureStdout();
    Entity e = reader.getEntity("thing");
    const std::string out = capturedStdout();
    if (output != nullptr) {
        *output = out;
    }
    return e;
}

// Header: name, then box x 100, y 50, width 32, height 21. The block line holds destination x, y,
// width, height, x and y offsets and frame rate. The animation's count 2 is followed by two frames
// of x, y, width, height each.
const char* const kOneBlock =
    "thing 100 50 32 21\n"
    "BLOCK\n"
    "500 500 12 10 8 4 15\n"
    "ANIMATION\n"
    "2\n"
    "0 21 12 10\n"
    "12 21 12 10\n"
    "ENDBLOCK\n";

TEST(EntityReader, ReadsHeaderBlocksAndFrames) {
    std::string out;
    const Entity e = readThing(kOneBlock, &out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(e.box, (Rect{100, 50, 32, 21}));
    // With no collision angle in the file the entity keeps -1.
    EXPECT_EQ(e.collisionAngle, -1);
    // A sum of zero here, with none of them negative by default, means dx, dy, graphicIndex and
    // state are all left at 0.
    EXPECT_EQ(e.dx + e.dy + e.graphicIndex + e.state, 0);
    ASSERT_EQ(e.blocks.size(), 1u);
    const Block& b = e.blocks[0];
    EXPECT_EQ(b.dst, (Rect{108, 54, 12, 10}));  // 500, 500 replaced by box + offset
    EXPECT_EQ(b.xOff, 8);
    EXPECT_EQ(b.yOff, 4);
    EXPECT_EQ(b.frameRate, 15);
    // src stays empty until animate picks a frame for the block.
    EXPECT_EQ(b.src, Rect{});
    EXPECT_EQ(b.animationIndex, 0);
    ASSERT_EQ(b.animations.size(), 1u);
    const Animation& a = b.animations[0];
    EXPECT_EQ(a.direction, 0);
    EXPECT_EQ(a.mode, 0);
    EXPECT_EQ(a.currentFrame, 0);
    ASSERT_EQ(a.frames.size(), 2u);
    EXPECT_EQ(a.frames[0], (Rect{0, 21, 12, 10}));
    EXPECT_EQ(a.frames[1], (Rect{12, 21, 12, 10}));
}

// The reader takes whitespace-separated numbers regardless of line breaks, ignores trailing words
// and lines that aren't keywords, accepts CR line ends, tabs and a leading plus, and needs no
// final line end.
TEST(EntityReader, LayoutVariantsReadTheSame) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"numbers over several lines",
         "thing\n100 50\n32 21\nBLOCK\n500 500 12\n10 8 4 15\nANIMATION\n2\n0 21 12 10 12\n21 12 "
         "10\nENDBLOCK\n"},
        {"last line without a line end",
         "thing 100 50 32 21\nBLOCK\n500 500 12 10 8 4 15\nANIMATION\n2\n0 21 12 10\n12 21 12 "
         "10\nENDBLOCK"},
        {"carriage returns",
         "thing 100 50 32 21\r\nBLOCK\r\n500 500 12 10 8 4 15\r\nANIMATION\r\n2\r\n0 21 12 "
         "10\r\n12 21 12 10\r\nENDBLOCK\r\n"},
        {"other lines between records",
         "thing 100 50 32 21 the robot\n\nBLOCK\n500 500 12 10 8 4 15 flame\n# comment\n"
         "ANIMATION\n2\n0 21 12 10\n12 21 12 10\n\nENDBLOCK\nthe end\n"},
        {"tabs and signs",
         "thing\t+100\t50 32 21\nBLOCK\n500 500 12 10 +8 4 15\nANIMATION\n"
         "2\n0 21 12 10\n12 21 12 10\nENDBLOCK\n"},
    };
    // The single-block file above serves as the reference every variant must match.
    const Entity reference = readThing(kOneBlock);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Entity e = readThing(c.text);
        EXPECT_EQ(e.box, reference.box);
        ASSERT_EQ(e.blocks.size(), 1u);
        EXPECT_EQ(e.blocks[0].dst, reference.blocks[0].dst);
        EXPECT_EQ(e.blocks[0].frameRate, 15);
        ASSERT_EQ(e.blocks[0].animations.size(), 1u);
        EXPECT_EQ(e.blocks[0].animations[0].frames, reference.blocks[0].animations[0].frames);
    }
}

TEST(EntityReader, BlockGrammarCases) {
    const struct {
        const char* what;
        const char* body;
        std::vector<size_t> framesPerAnimationPerBlock;  // one entry per block: its first
                                                         // animation's frames, or 99 for none
        size_t animationsInFirstBlock;
    } cases[] = {
        {"header only", "", {}, 0},
        {"two animations keep their own frames",
         "BLOCK\n0 0 8 8 0 0 5\nANIMATION\n2\n0 0 8 8\n8 0 8 8\nANIMATION\n1\n16 0 8 8\n"
         "ENDBLOCK\n",
         {2},
         2},
        {"count 0 adds an animation without frames",
         "BLOCK\n0 0 8 8 0 0 5\nANIMATION\n0\nENDBLOCK\n",
         {0},
         1},
        {"negative count too", "BLOCK\n0 0 8 8 0 0 5\nANIMATION\n-3\nENDBLOCK\n", {0}, 1},
        {"block without animation", "BLOCK\n0 0 8 8 0 0 5\nENDBLOCK\n", {99}, 0},
        {"block never ended", "BLOCK\n0 0 8 8 0 0 5\nANIMATION\n1\n0 0 8 8\n", {}, 0},
        {"second ENDBLOCK adds another copy",
         "BLOCK\n0 0 8 8 0 0 5\nANIMATION\n1\n0 0 8 8\nENDBLOCK\nANIMATION\n1\n8 0 8 8\n"
         "ENDBLOCK\n",
         {1, 1},
         1},
        {"a new BLOCK drops collected animations",
         "BLOCK\n0 0 8 8 0 0 5\nANIMATION\n1\n0 0 8 8\nBLOCK\n0 0 8 8 0 0 5\nENDBLOCK\n",
         {99},
         0},
        {"keywords with a space or in lower case are other lines",
         "BLOCK \n0 0 8 8 0 0 5\nblock\n0 0 8 8 0 0 5\n ANIMATION\n1\n0 0 8 8\nEndBlock\n",
         {},
         0},
        {"ENDBLOCK before any BLOCK adds the default block, animations read so far included",
         "ENDBLOCK\nANIMATION\n1\n0 0 8 8\nENDBLOCK\n",
         {99, 1},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        // Each body follows the same header, so the box is always 0, 0, 64, 32 and only the blocks
        // differ.
        const Entity e = readThing(std::string("thing 0 0 64 32\n") + c.body, &out);
        EXPECT_EQ(out, "");
        EXPECT_EQ(e.box, (Rect{0, 0, 64, 32}));
        EXPECT_EQ(e.collisionAngle, -1);
        // A block exists only where an ENDBLOCK was reached, which is why a block never ended and
        // keywords in the wrong case or with a space yield no blocks at all.
        ASSERT_EQ(e.blocks.size(), c.framesPerAnimationPerBlock.size());
        for (size_t i = 0; i < e.blocks.size(); ++i) {
            const Block& b = e.blocks[i];
            if (c.framesPerAnimationPerBlock[i] == 99) {
                EXPECT_TRUE(b.animations.empty());
            } else {
                ASSERT_FALSE(b.animations.empty());
                EXPECT_EQ(b.animations[0].frames.size(), c.framesPerAnimationPerBlock[i]);
            }
        }
        if (!e.blocks.empty()) {
            EXPECT_EQ(e.blocks[0].animations.size(), c.animationsInFirstBlock);
        }
    }
    // The second animation of a block holds only its own frame.
    const Entity two = readThing(
        "thing 0 0 64 32\nBLOCK\n0 0 8 8 0 0 5\nANIMATION\n2\n0 0 8 8\n8 0 8 8\nANIMATION\n1\n"
        "16 0 8 8\nENDBLOCK\n");
    EXPECT_EQ(two.blocks[0].animations[1].frames, std::vector<Rect>{(Rect{16, 0, 8, 8})});
    // The copy added by a second ENDBLOCK includes the animation read in between.
    const Entity twice = readThing(
        "thing 0 0 64 32\nBLOCK\n0 0 8 8 0 0 5\nANIMATION\n1\n0 0 8 8\nENDBLOCK\nANIMATION\n1\n"
        "8 0 8 8\nENDBLOCK\n");
    // The copy holds two animations, the first from before the earlier ENDBLOCK and the one read
    // after it: the pending block keeps gathering animations across ENDBLOCKs until a new BLOCK
    // replaces it.
    EXPECT_EQ(twice.blocks[1].animations.size(), 2u);
}

// Before any BLOCK the pending block is a default sprite (destination 0, 0, 0, 0, frame rate
// 18) at offset (0, 0): an ENDBLOCK there adds a copy of it, placed at the box's corner, with
// the animations read until then.
TEST(EntityReader, EndblockBeforeAnyBlockAddsTheDefaultBlock) {
    std::string out;
    const Entity e = readThing(
        "thing 100 50 64 32\nANIMATION\n2\n0 0 8 8\n8 0 8 8\nENDBLOCK\n"
        "BLOCK\n0 0 8 8 3 4 5\nENDBLOCK\n",
        &out);
    EXPECT_EQ(out, "");
    ASSERT_EQ(e.blocks.size(), 2u);
    const Block& early = e.blocks[0];
    EXPECT_EQ(early.xOff, 0);
    EXPECT_EQ(early.yOff, 0);
    // The default destination's 0, 0 is replaced by the box corner 100, 50 plus offset 0, 0; its
    // width and height stay 0.
    EXPECT_EQ(early.dst, (Rect{100, 50, 0, 0}));
    EXPECT_EQ(early.frameRate, 18);
    ASSERT_EQ(early.animations.size(), 1u);
    EXPECT_EQ(early.animations[0].frames, (std::vector<Rect>{{0, 0, 8, 8}, {8, 0, 8, 8}}));
    // The BLOCK that follows starts afresh.
    EXPECT_EQ(e.blocks[1].dst, (Rect{103, 54, 8, 8}));
    EXPECT_TRUE(e.blocks[1].animations.empty());
}

// Whatever a file holds, the reader stops, keeps what it completed and never misbehaves.
TEST(EntityReader, BadInputStopsTheReadingCleanly) {
    const struct {
        const char* what;
        std::string text;
        // The box holds what was read before the bad token, the rest left 0: "thing 5 six" keeps 5
        // and stops, giving 5, 0, 0, 0.
        Rect box;
        // Only blocks closed by ENDBLOCK before the bad token count; a block cut short by a word,
        // an oversized number or a frame count larger than the file's frames is dropped.
        size_t blocks;
    } cases[] = {
        {"empty file", "", {0, 0, 0, 0}, 0},
        {"header cut short", "thing 5 6", {5, 6, 0, 0}, 0},
        {"word in the header",
         "thing 5 six 7 8\nBLOCK\n0 0 8 8 0 0 5\nENDBLOCK\n",
         {5, 0, 0, 0},
         0},
        {"word among block numbers",
         "thing 1 2 3 4\nBLOCK\n0 0 8 8 0 0 5\nENDBLOCK\nBLOCK\n0 0 x 8 0 0 5\nENDBLOCK\n",
         {1, 2, 3, 4},
         1},
        {"word among frames",
         "thing 1 2 3 4\nBLOCK\n0 0 8 8 0 0 5\nANIMATION\n2\n0 0 8 8\noops\nENDBLOCK\n",
         {1, 2, 3, 4},
         0},
        {"number beyond 32 bits",
         "thing 1 2 3 4\nBLOCK\n0 0 8 8 0 0 99999999999\nENDBLOCK\n",
         {1, 2, 3, 4},
         0},
        {"huge frame count in a small file",
         "thing 1 2 3 4\nBLOCK\n0 0 8 8 0 0 5\nANIMATION\n2000000000\n0 0 8 8\nENDBLOCK\n",
         {1, 2, 3, 4},
         0},
        {"lone minus sign", "thing 1 2 3 -\n", {1, 2, 3, 0}, 0},
        {"binary garbage",
         std::string("\x7f\x45\x4c\x46\x00\x01\xff\xfe BLOCK\n\x00\x00\n", 18),
         {0, 0, 0, 0},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        const Entity e = readThing(c.text, &out);
        // No malformed file prints anything; only an unopenable file is reported.
        EXPECT_EQ(out, "");
        EXPECT_EQ(e.box, c.box);
        EXPECT_EQ(e.collisionAngle, -1);
        EXPECT_EQ(e.blocks.size(), c.blocks);
    }
}

// Frame rates of 0 and -5 are stored as read, and animating blocks with such rates, an animation
// without frames or no animation at all must not fail.
TEST(EntityReader, OddFrameRatesAreKeptAndStepSafely) {
    Entity e = readThing(
        "thing 0 0 8 8\nBLOCK\n0 0 8 8 0 0 0\nANIMATION\n2\n0 0 8 8\n8 0 8 8\nENDBLOCK\n"
        "BLOCK\n0 0 8 8 0 0 -5\nANIMATION\n0\nENDBLOCK\nBLOCK\n0 0 8 8 0 0 5\nENDBLOCK\n");
    ASSERT_EQ(e.blocks.size(), 3u);
    EXPECT_EQ(e.blocks[0].frameRate, 0);
    EXPECT_EQ(e.blocks[1].frameRate, -5);
    // Five steps, each pushing every block's lastBlit forward by 100 before animate(1).
    for (int i = 0; i < 5; ++i) {
        for (Block& b : e.blocks) {
            b.lastBlit += 100;
        }
        e.animate(1);
    }
    // The zero-rate block stays on frame 0, and src takes that first frame's rectangle.
    EXPECT_EQ(e.blocks[0].animations[0].currentFrame, 0);  // held on its first frame
    EXPECT_EQ(e.blocks[0].src, (Rect{0, 0, 8, 8}));
    // A block whose animation has no frames, or which has no animation, keeps an empty src.
    EXPECT_EQ(e.blocks[1].src, Rect{});
    EXPECT_EQ(e.blocks[2].src, Rect{});
}

TEST(EntityReader, MissingFileIsReportedAndGivesAnEntityWithoutBlocks) {
    TempDir dir;
    ScopedWorkingDir inside(dir.path());
    EntityReader reader;
    captureStdout();
    const Entity e = reader.getEntity("nobody");
    // The message names the relative path the reader tried, followed by one line end.
    EXPECT_EQ(capturedStdout(), "Unable to open data/entities/nobody.ent\n");
    // The returned entity is a default one: no blocks, empty box, collisionAngle -1, graphicIndex
    // 0.
    EXPECT_TRUE(e.blocks.empty());
    EXPECT_EQ(e.box, Rect{});
    EXPECT_EQ(e.collisionAngle, -1);
    EXPECT_EQ(e.graphicIndex, 0);
}

TEST(EntityReader, NamesTooLongForAFileNameAreReportedNotCutShort) {
    TempDir dir;
    // The full path is 14 + 118 + 1 + 140 + 4 = 277 characters; cut to 255 it keeps the
    // 118-character folder and 122 of the 140 letters.
    const std::string name = std::string(118, 'd') + "/" + std::string(140, 'e');
    const std::string full = "data/entities/" + name + ".ent";
    ASSERT_GT(full.size(), 255u);
    // A file at the name cut to 255 characters exists, and must not be read instead.
    dir.write(full.substr(0, 255), kOneBlock);
    ScopedWorkingDir inside(dir.path());
    EntityReader reader;
    captureStdout();
    const Entity e = reader.getEntity(name);
    // The message carries the whole 277-character path, showing the name was used as given.
    EXPECT_EQ(capturedStdout(), "Unable to open " + full + "\n");
    EXPECT_TRUE(e.blocks.empty());
}

// One reader serves several files in turn: reading b, which has no blocks, between two reads of a
// leaves the second read of a unchanged, so no blocks carry over from one file to the next.
TEST(EntityReader, AReaderReadsFileAfterFile) {
    TempDir dir;
    dir.write("data/entities/a.ent", kOneBlock);
    dir.write("data/entities/b.ent", "b 1 1 1 1\n");
    ScopedWorkingDir inside(dir.path());
    EntityReader reader;
    EXPECT_EQ(reader.getEntity("a").blocks.size(), 1u);
    EXPECT_EQ(reader.getEntity("b").blocks.size(), 0u);
    EXPECT_EQ(reader.getEntity("a").blocks.size(), 1u);
}

}  // namespace
