/*
 * Each test writes a tile file into a temporary content tree, reads it through a TileReader with
 * standard output captured, and checks the tile's type, box, side measures and blocks against the
 * messages printed. The cases run from a well-formed wall file through unknown, miscased or
 * unprintable type keywords, empty and missing files, to malformed input that ends the reading
 * early.
 */
#include <gtest/gtest.h>

#include <string>

#include "CapturedOutput.h"
#include "TestDirs.h"
#include "readers/TileReader.h"

namespace {

// Only the getTile call is captured, so the returned text holds just the reader's own messages for
// this one file.
Tile readTileFile(const std::string& name, const std::string& text, std::string* output) {
    TempDir dir;
    dir.write("data/tiles/" + name + ".til", text);
    // Declared after the TempDir, so it is destroyed first: the working directory is restored
    // before the temporary tree is removed.
    ScopedWorkingDir inside(dir.path());
    TileReader reader;
    captureStdout();
    Tile t = reader.getTile(name);
    *output = capturedStdout();
    return t;
}

// One block at offset 0 0 with side 64 and frame rate 18, holding one animation of two frames,
// each given as x, y and side and read as a square rectangle.
const char* const kWallBody =
    "BLOCK\n"
    "0 0 64 0 0 18\n"
    "ANIMATION\n"
    "2\n"
    "0 0 64\n"
    "128 0 64\n"
    "ENDBLOCK\n";

TEST(TileReader, ReadsTypeBoxSideAndSquareBlocks) {
    std::string out;
    const Tile t = readTileFile("wall_90", std::string("WALL_90 0 0 64\n") + kWallBody, &out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(t.type, WALL_90);
    EXPECT_EQ(t.box, (Rect{0, 0, 64, 64}));
    EXPECT_EQ(t.size, 64);
    // The side measures are the side divided with integer division: 64 / 2 = 32, 64 / 3 = 21 with
    // the remainder dropped, and 64 / 4 = 16.
    EXPECT_EQ(t.half, 32);
    EXPECT_EQ(t.third, 21);
    EXPECT_EQ(t.quarter, 16);
    EXPECT_EQ(t.collisionAngle, -1);
    EXPECT_EQ(t.graphicIndex, 0);
    ASSERT_EQ(t.blocks.size(), 1u);
    EXPECT_EQ(t.blocks[0].dst, (Rect{0, 0, 64, 64}));
    EXPECT_EQ(t.blocks[0].frameRate, 18);
    ASSERT_EQ(t.blocks[0].animations.size(), 1u);
    EXPECT_EQ(t.blocks[0].animations[0].frames,
              (std::vector<Rect>{{0, 0, 64, 64}, {128, 0, 64, 64}}));
}

TEST(TileReader, TheTypeComesFromTheKeywordNotTheFileName) {
    std::string out;
    const Tile t = readTileFile("square_0", std::string("CURVE_CONCAVE_270 64 128 32\n"), &out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(t.type, CURVE_CONCAVE_270);
    // The first two numbers give x and y, and the one side gives both width and height, so 64 128
    // 32 becomes a 32 by 32 box and half is 16.
    EXPECT_EQ(t.box, (Rect{64, 128, 32, 32}));
    EXPECT_EQ(t.half, 16);
    EXPECT_TRUE(t.blocks.empty());
}

TEST(TileReader, UnknownKeywordsAreReportedAndTheRestIsStillRead) {
    // Keywords match exactly and are case-sensitive, so a lowercase or mixed-case spelling of a
    // real type is as unknown as a made-up word.
    for (const char* keyword : {"wall_90", "WALL_91", "Wall_90", "EMPTYISH"}) {
        SCOPED_TRACE(keyword);
        std::string out;
        const Tile t = readTileFile("odd", std::string(keyword) + " 0 0 64\n" + kWallBody, &out);
        // The unknown keyword is only reported: the tile keeps the EMPTY type but its side and
        // block are still read from the rest of the file.
        EXPECT_EQ(out, "Unable to open data/tiles/odd.til. TYPE \"" + std::string(keyword) +
                           "\" unknown.\n");
        EXPECT_EQ(t.type, EMPTY);
        EXPECT_EQ(t.size, 64);
        EXPECT_EQ(t.blocks.size(), 1u);
    }
}

// A type word holding terminal control bytes (here ESC ] 0 ; x BEL, which would retitle the
// terminal) is quoted with every byte that is no printable text escaped.
TEST(TileReader, ControlBytesInTheTypeWordArePrintedEscaped) {
    std::string out;
    const Tile t = readTileFile("odd", "\x1b]0;x\x07 0 0 64\n", &out);
    EXPECT_EQ(out, "Unable to open data/tiles/odd.til. TYPE \"\\x1b]0;x\\x07\" unknown.\n");
    EXPECT_EQ(t.type, EMPTY);
    EXPECT_EQ(t.size, 64);
}

// An empty or blank file has the empty word as its type keyword, which is no type's: it is
// reported like any unknown keyword, and the tile is the default one.
TEST(TileReader, EmptyOrBlankFilesAreReportedAsAnUnknownType) {
    for (const char* text : {"", " ", "\n\n", " \t\r\n \n"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        std::string out;
        const Tile t = readTileFile("square_0", text, &out);
        EXPECT_EQ(out, "Unable to open data/tiles/square_0.til. TYPE \"\" unknown.\n");
        EXPECT_EQ(t.type, EMPTY);
        EXPECT_EQ(t.box, Rect{});
        EXPECT_EQ(t.size, 0);
        EXPECT_TRUE(t.blocks.empty());
    }
}

TEST(TileReader, MissingFileIsReportedAndGivesTheDefaultTile) {
    TempDir dir;
    ScopedWorkingDir inside(dir.path());
    TileReader reader;
    captureStdout();
    const Tile t = reader.getTile("square_0");
    EXPECT_EQ(capturedStdout(), "Unable to open data/tiles/square_0.til\n");
    EXPECT_EQ(t.type, EMPTY);
    EXPECT_EQ(t.box, Rect{});
    EXPECT_EQ(t.size, 0);
    EXPECT_TRUE(t.blocks.empty());

    // A 300-character name fails to open just as a missing file does, and the message carries the
    // full name.
    const std::string longName(300, 'q');
    captureStdout();
    const Tile tooLong = reader.getTile(longName);
    EXPECT_EQ(capturedStdout(), "Unable to open data/tiles/" + longName + ".til\n");
    EXPECT_EQ(tooLong.size, 0);
}

// In each case reading stops at the first bad token without any message, and only what was
// complete before it is kept: a block cut short by a word or by too few frames is dropped whole,
// while ENDBLOCK alone adds one default block.
TEST(TileReader, BadInputStopsTheReadingCleanly) {
    const struct {
        const char* what;
        std::string text;
        TileType type;
        int32_t size;
        size_t blocks;
    } cases[] = {
        {"keyword only", "SQUARE_0\n", SQUARE_0, 0, 0},
        {"side missing", "SQUARE_0 0 0\n", SQUARE_0, 0, 0},
        {"word among frames",
         "SQUARE_0 0 0 64\nBLOCK\n0 0 64 0 0 2\nANIMATION\n1\n0 zero 64\n"
         "ENDBLOCK\n",
         SQUARE_0, 64, 0},
        {"huge frame count",
         "SQUARE_0 0 0 64\nBLOCK\n0 0 64 0 0 2\nANIMATION\n2000000000\n"
         "0 0 64\n64 0 64\n",
         SQUARE_0, 64, 0},
        {"ENDBLOCK first: the default block", "SQUARE_0 0 0 64\nENDBLOCK\n", SQUARE_0, 64, 1},
        {"garbage after a good block", std::string("SQUARE_0 0 0 64\n") + kWallBody + "\x01\x02\xff",
         SQUARE_0, 64, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        const Tile t = readTileFile("t", c.text, &out);
        EXPECT_EQ(out, "");
        EXPECT_EQ(t.type, c.type);
        EXPECT_EQ(t.size, c.size);
        EXPECT_EQ(t.blocks.size(), c.blocks);
    }
}

TEST(TileReader, EveryReadGivesAFreshIndependentTile) {
    TempDir dir;
    dir.write("data/tiles/square_0.til", std::string("SQUARE_0 0 0 64\n") + kWallBody);
    ScopedWorkingDir inside(dir.path());
    TileReader reader;
    Tile first = reader.getTile("square_0");
    // The call operator returns the same tile as getTile, which is the form a Level takes as its
    // tile loader.
    const Tile second = reader("square_0");  // the loader form a level uses
    EXPECT_EQ(first.type, second.type);
    EXPECT_EQ(first.box, second.box);
    ASSERT_EQ(first.blocks.size(), 1u);
    EXPECT_EQ(first.blocks[0].animations[0].frames, second.blocks[0].animations[0].frames);
    // Clearing the first tile's frames leaves the second tile's two frames in place, so the two
    // reads are independent.
    first.blocks[0].animations[0].frames.clear();
    EXPECT_EQ(second.blocks[0].animations[0].frames.size(), 2u);
}

}  // namespace
