// What the readers do with files made to bring the game down: files that are no regular files,
// files longer than is ever read, and files past the limits on blocks, animations and frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "ReleasingGraphics.h"
#include "Repeated.h"
#include "TestDirs.h"
#include "UnblockingFifo.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"

namespace {

namespace fs = std::filesystem;

// One block of one animation of two frames, in a tile file's square form.
const char* const kTileBody =
    "BLOCK\n"
    "0 0 64 0 0 2\n"
    "ANIMATION\n"
    "2\n"
    "0 0 64\n"
    "64 0 64\n"
    "ENDBLOCK\n";

// `count` frames of a tile file: 0 0 64, 1 0 64, ...
std::string squareFrames(int count) {
    std::string frames;
    for (int i = 0; i < count; ++i) {
        frames += std::to_string(i) + " 0 64\n";
    }
    return frames;
}

// Runs in a content tree of its own.
class ReaderLimitsTest : public testing::Test {
protected:
    ReaderLimitsTest() : inside_(dir_.path()) {}

    Tile readTile(const std::string& text, std::string* output) {
        dir_.write("data/tiles/t.til", text);
        captureStdout();
        Tile t = tiles_.getTile("t");
        *output = capturedStdout();
        return t;
    }

    TempDir dir_;
    ScopedWorkingDir inside_;
    TileReader tiles_;
};

// A FIFO would keep an open waiting for a writer for ever, a device like /dev/zero never ends,
// and a directory opens but reads nothing: none of them is read.
TEST_F(ReaderLimitsTest, OnlyRegularFilesAreRead) {
    const struct {
        const char* kind;
        std::function<std::unique_ptr<UnblockingFifo>(const fs::path&)> make;
    } kinds[] = {
        {"FIFO", [](const fs::path& p) { return std::make_unique<UnblockingFifo>(p); }},
        {"device",
         [](const fs::path& p) {
             fs::create_directories(p.parent_path());
             fs::create_symlink("/dev/zero", p);
             return nullptr;
         }},
        {"directory",
         [](const fs::path& p) {
             fs::create_directories(p);
             return nullptr;
         }},
    };
    captureStdout();
    ReleasingGraphics graphics(768, 512, 64);
    Level level(1, 2, [](const std::string&) { return Tile(0, 0, 64, WALL_0); });
    capturedStdout();

    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        const std::string stem = std::string("odd_") + kind.kind;
        const std::string entityFile = "data/entities/" + stem + ".ent";
        const std::string tileFile = "data/tiles/" + stem + ".til";
        const std::string levelFile = "data/levels/" + stem + ".lvl";
        auto entityFifo = kind.make(dir_.path() / entityFile);
        auto tileFifo = kind.make(dir_.path() / tileFile);
        auto levelFifo = kind.make(dir_.path() / levelFile);

        EntityReader entities;
        captureStdout();
        const Entity e = entities.getEntity(stem);
        const Tile t = tiles_.getTile(stem);
        LevelReader().populateLevel(stem, level, tileImagesFrom(graphics));
        EXPECT_EQ(capturedStdout(), "Unable to open " + entityFile + "\nUnable to open " +
                                        tileFile + "\nUnable to open " + levelFile + "\n");
        EXPECT_TRUE(e.blocks.empty());
        EXPECT_EQ(e.box, Rect{});
        EXPECT_EQ(t.type, EMPTY);
        EXPECT_EQ(t.size, 0);
        EXPECT_EQ(level.grid[0][1].type, WALL_0) << "the level keeps its cells";
        for (const auto& fifo : {entityFifo.get(), tileFifo.get(), levelFifo.get()}) {
            EXPECT_FALSE(fifo != nullptr && fifo->hadToUnblock()) << "waited on a FIFO";
        }
    }
}

// Tile and entity files are read up to 65,536 bytes, and never so as to cut a word or a number
// in two: reading ends at the last whitespace within that size.
TEST_F(ReaderLimitsTest, TileAndEntityFilesAreReadUpToTheirSizeLimit) {
    const std::string header = "SQUARE_0 0 0 ";
    // Pads `text` with spaces so that `last` ends at byte `end`.
    auto endingAt = [](const std::string& text, const std::string& last, size_t end) {
        return text + std::string(end - text.size() - last.size(), ' ') + last;
    };
    const std::string longer = "data/tiles/t.til: longer than 65536 bytes; the rest is ignored.\n";
    const struct {
        const char* what;
        std::string text;
        int32_t size;
        size_t blocks;
        std::string output;
    } cases[] = {
        {"exactly the limit", endingAt(header, "64", 65536), 64, 0, ""},
        {"a side cut in two by the limit", endingAt(header, "64", 65536) + "0", 0, 0, longer},
        {"a side ending at the limit", endingAt(header, "64", 65536) + "\n", 64, 0, longer},
        {"a block past the limit", endingAt(header + "64\n" + kTileBody, "", 70000) + kTileBody, 64,
         1, longer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        const Tile t = readTile(c.text, &out);
        EXPECT_EQ(out, c.output);
        EXPECT_EQ(t.type, SQUARE_0);
        EXPECT_EQ(t.size, c.size);
        EXPECT_EQ(t.blocks.size(), c.blocks);
    }

    const std::string block = "BLOCK\n0 0 8 8 0 0 5\nANIMATION\n1\n0 0 8 8\nENDBLOCK\n";
    dir_.write("data/entities/big.ent", "big 0 0 8 8\n" + block + std::string(70000, '\n') + block);
    EntityReader entities;
    captureStdout();
    const Entity e = entities.getEntity("big");
    EXPECT_EQ(capturedStdout(),
              "data/entities/big.ent: longer than 65536 bytes; the rest is ignored.\n");
    EXPECT_EQ(e.blocks.size(), 1u);
}

// A file may give 64 blocks, 16 animations to a block and 4,096 frames in all; what lies beyond
// is reported once and left out, and the records after it are still read in step.
TEST_F(ReaderLimitsTest, BlocksAnimationsAndFramesPastTheirLimitsAreLeftOut) {
    const std::string header = "SQUARE_0 0 0 64\nBLOCK\n0 0 64 0 0 2\n";
    const std::string oneFrame = "ANIMATION\n1\n0 0 64\n";
    const std::string more = "data/tiles/t.til: more than ";
    const struct {
        const char* what;
        std::string text;
        size_t blocks;
        std::vector<size_t> framesPerAnimation;  // of the first block
        std::string output;
    } cases[] = {
        {"64 blocks", header + oneFrame + repeated("ENDBLOCK\n", 64), 64, {1}, ""},
        {"70 blocks",
         header + oneFrame + repeated("ENDBLOCK\n", 70),
         64,
         {1},
         more + "64 blocks; the rest is ignored.\n"},
        {"16 animations", header + repeated(oneFrame, 16) + "ENDBLOCK\n", 1,
         std::vector<size_t>(16, 1), ""},
        {"20 animations, the last one after the block's limit",
         header + repeated(oneFrame, 19) + "ANIMATION\n2\n0 0 64\n64 0 64\nENDBLOCK\n" +
             "BLOCK\n0 0 64 0 0 2\n" + oneFrame + "ENDBLOCK\n",
         2, std::vector<size_t>(16, 1), more + "16 animations in a block; the rest is ignored.\n"},
        {"4096 frames",
         header + "ANIMATION\n4096\n" + squareFrames(4096) + "ENDBLOCK\n",
         1,
         {4096},
         ""},
        {"5000 frames",
         header + "ANIMATION\n5000\n" + squareFrames(5000) + "ENDBLOCK\n",
         1,
         {4096},
         more + "4096 frames; the rest is ignored.\n"},
        {"3000 frames twice, then a block",
         header + "ANIMATION\n3000\n" + squareFrames(3000) + "ANIMATION\n3000\n" +
             squareFrames(3000) + "ENDBLOCK\nBLOCK\n0 0 64 0 0 2\n" + oneFrame + "ENDBLOCK\n",
         2,
         {3000, 1096},
         more + "4096 frames; the rest is ignored.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out;
        const Tile t = readTile(c.text, &out);
        EXPECT_EQ(out, c.output);
        ASSERT_EQ(t.blocks.size(), c.blocks);
        const Block& first = t.blocks[0];
        ASSERT_EQ(first.animations.size(), c.framesPerAnimation.size());
        for (size_t a = 0; a < first.animations.size(); ++a) {
            EXPECT_EQ(first.animations[a].frames.size(), c.framesPerAnimation[a]) << a;
        }
        EXPECT_EQ(first.animations[0].frames[0], (Rect{0, 0, 64, 64}));
        // Blocks copied by repeated ENDBLOCK lines share one list of frames.
        for (const Block& b : t.blocks) {
            if (!b.animations.empty() && b.animations.size() == first.animations.size()) {
                EXPECT_TRUE(b.animations[0].frames.sharesWith(first.animations[0].frames));
            }
        }
    }
}

// Every cell of the level reads its tile's file: reads of an unchanged file share their frames,
// and a file that has changed is read as it now is.
TEST_F(ReaderLimitsTest, ReadsOfAnUnchangedFileShareTheirFrames) {
    dir_.write("data/tiles/square_0.til", std::string("SQUARE_0 0 0 64\n") + kTileBody);
    dir_.write("data/tiles/wall_0.til", std::string("WALL_0 0 0 64\n") + kTileBody);
    const Tile first = tiles_.getTile("square_0");
    const Tile wall = tiles_("wall_0");
    const Tile second = tiles_.getTile("square_0");
    ASSERT_EQ(second.blocks.size(), 1u);
    EXPECT_TRUE(
        second.blocks[0].animations[0].frames.sharesWith(first.blocks[0].animations[0].frames));

    dir_.write("data/tiles/square_0.til",
               "SQUARE_0 0 0 64\nBLOCK\n0 0 64 0 0 2\nANIMATION\n2\n0 0 64\n0 64 64\nENDBLOCK\n");
    const Tile changed = tiles_.getTile("square_0");
    EXPECT_EQ(changed.blocks[0].animations[0].frames,
              (std::vector<Rect>{{0, 0, 64, 64}, {0, 64, 64, 64}}));
    EXPECT_EQ(first.blocks[0].animations[0].frames,
              (std::vector<Rect>{{0, 0, 64, 64}, {64, 0, 64, 64}}));
    EXPECT_EQ(wall.blocks[0].animations[0].frames, first.blocks[0].animations[0].frames);
}

// A level file is read only as far as its cells need, and never past 1 MiB; reaching that size
// first is reported, and a word cut in two there is not read.
TEST_F(ReaderLimitsTest, LevelFilesAreReadOnlyAsFarAsTheCellsNeed) {
    dir_.write("data/tiles/square_0.til", std::string("SQUARE_0 0 0 64\n") + kTileBody);
    dir_.write("data/tiles/wall_0.til", std::string("WALL_0 0 0 64\n") + kTileBody);
    captureStdout();
    ReleasingGraphics graphics(768, 512, 64);
    Level level(1, 4, TileReader());
    // The tiles have no pictures here: their types take their slots, and are not loaded again.
    dir_.write("data/levels/test.lvl", "wall_0 square_0");
    LevelReader().populateLevel("test", level, tileImagesFrom(graphics));
    capturedStdout();
    const std::string longer =
        "data/levels/test.lvl: longer than 1048576 bytes; the rest is ignored.";
    const size_t limit = 1 << 20;
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> output;
    } cases[] = {
        {"the cells filled long before the limit",
         "wall_0 square_0 wall_0 square_0" + std::string(2 * limit, ' ') + "wall_0",
         {"5", "1", "5", "1"}},
        {"a name cut in two by the limit",
         "wall_0" + std::string(limit - 6 - 8, ' ') + "square_0zzz wall_0",
         {"5", longer, "5", "5", "5"}},
        {"a name ending at the limit",
         "wall_0" + std::string(limit - 6 - 8, ' ') + "square_0 wall_0",
         {"5", longer, "1", "1", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.write("data/levels/test.lvl", c.text);
        captureStdout();
        LevelReader().populateLevel("test", level, tileImagesFrom(graphics));
        EXPECT_EQ(outputLines(capturedStdout()), c.output);
    }
}

}  // namespace
