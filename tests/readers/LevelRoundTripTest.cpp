// Saving a level and reading its file back, for random levels: every cell filled with a random
// tile of the game's set, then scrolled and edited at random, the way a round and the editor
// leave a level. Whatever was done, the file read back into a level of the same size gives
// every cell the level holds, in the level's own column order. The run's seed is fixed and a
// failure prints it (see PropertyRuns.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "PropertyRuns.h"
#include "TestDirs.h"
#include "readers/LevelReader.h"
#include "readers/LevelWriter.h"
#include "readers/TileReader.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kSeed = 20240611;
constexpr int kCases = 40;

// Types by row and column.
using Cells = std::vector<std::vector<TileType>>;

// A level edited at random, and what it holds in its own column order. The test keeps that order
// itself: every scroll that turns the columns left moves the level's first column on by one,
// every one that turns them right moves it back, and an edit of grid column c lands in own
// column c + shift, counted round.
struct EditedLevel {
    const std::vector<Tile>& tiles;  // one of every type, read from its file
    Level level;
    Cells own;
    int32_t shift = 0;

    EditedLevel(const std::vector<Tile>& tiles, int32_t rows, int32_t columns)
        : tiles(tiles),
          level(rows, columns,
                [&tiles](const std::string& name) {
                    TileType type = EMPTY;
                    tileTypeFromName(name, type);
                    return tiles[type];
                }),
          own(static_cast<size_t>(rows), std::vector<TileType>(static_cast<size_t>(columns))) {}

    int32_t columns() const { return level.getColumns(); }

    void put(int32_t row, int32_t column, TileType type) {
        level.insertTile(tiles[type], row, column);
        own[row][(column + shift) % columns()] = type;
    }

    void scroll(int32_t x) {
        const int32_t side = level.scroll(x, 0);
        if (side == 180) {
            shift = (shift + 1) % columns();
        } else if (side == 0) {
            shift = (shift + columns() - 1) % columns();
        }
    }
};

TileType randomType(Random& random) {
    return random.chance(40) ? EMPTY : static_cast<TileType>(random.between(1, kTileTypeCount - 1));
}

// The level of one case, and a few words on what was done to it.
std::string editAtRandom(EditedLevel& edited, Random& random) {
    const int32_t rows = edited.level.getRows();
    const int32_t columns = edited.columns();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            edited.put(r, c, randomType(random));
        }
    }
    std::ostringstream done;
    done << rows << " rows by " << columns << " columns;";
    const int steps = random.between(0, 40);
    for (int step = 0; step < steps; ++step) {
        switch (random.below(3)) {
            case 0: {
                const int32_t row = random.between(0, rows - 1);
                const int32_t column = random.between(0, columns - 1);
                const TileType type = randomType(random);
                edited.put(row, column, type);
                done << " put " << tileTypeName(type) << " at (" << row << ", " << column << ");";
                break;
            }
            case 1: {
                const int32_t x = random.between(-72, 72);
                edited.scroll(x);
                done << " scroll " << x << ";";
                break;
            }
            default: {
                // Frames of a round, which moves the level 8 pixels left in each.
                const int frames = random.between(1, 100);
                for (int n = 0; n < frames; ++n) {
                    edited.scroll(-8);
                }
                done << " " << frames << " frames;";
                break;
            }
        }
    }
    return done.str();
}

// Where the level read back differs from what the level held, or nothing.
std::string firstDifference(const Level& back, const Cells& own) {
    for (size_t r = 0; r < own.size(); ++r) {
        for (size_t c = 0; c < own[r].size(); ++c) {
            if (back.grid[r][c].type != own[r][c]) {
                return "row " + std::to_string(r) + ", column " + std::to_string(c) +
                       ": read back as " + back.grid[r][c].getPath() + ", saved from " +
                       tileTypeName(own[r][c]);
            }
        }
    }
    return {};
}

// Runs from a content tree of its own: the game's tile files, and a level folder to save into.
class LevelRoundTripTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_.path() / "data" / "levels");
        fs::create_directory_symlink(fs::current_path() / "data" / "tiles",
                                     dir_.path() / "data" / "tiles");
        inside_ = std::make_unique<ScopedWorkingDir>(dir_.path());
        TileReader reader;
        for (int32_t type = 0; type < kTileTypeCount; ++type) {
            tiles_.push_back(reader.getTile(tileTypeName(type)));
            ASSERT_EQ(tiles_.back().type, type) << tileTypeName(type);
        }
    }
    void TearDown() override { inside_.reset(); }

    TempDir dir_;
    std::unique_ptr<ScopedWorkingDir> inside_;
    std::vector<Tile> tiles_;
};

TEST_F(LevelRoundTripTest, ASavedLevelReadsBackCellForCellInItsOwnColumnOrder) {
    LevelWriter writer;
    // Whether the text reached the disk itself makes no difference to what is read back, and
    // waiting for it would take most of the run.
    writer.sync = [](int) { return 0; };
    const std::string fileName = levelFileName("trip");
    const PropertyRun run = propertyRun(kSeed, kCases);
    for (int n = 0; n < run.cases && !HasFailure(); ++n) {
        const uint64_t seed = run.firstSeed + static_cast<uint64_t>(n);
        SCOPED_TRACE(replayNote(seed));
        Random random(seed);
        // A quarter of the cases have the game's own size; the others any from 1 by 1 up.
        const bool gameSize = random.chance(25);
        const int32_t rows = gameSize ? 8 : random.between(1, 8);
        const int32_t columns = gameSize ? 64 : random.between(1, 64);
        EditedLevel edited(tiles_, rows, columns);
        const std::string done = editAtRandom(edited, random);
        SCOPED_TRACE(done);

        const std::string text = levelFileText(edited.level);
        ASSERT_EQ(writer.save(fileName, text), "");
        ASSERT_EQ(fileContents(fileName), text);

        Level back(rows, columns, [this](const std::string&) { return tiles_[EMPTY]; });
        LevelReader reader;
        captureStdout();
        reader.populateLevel("trip", back, nullptr);
        const std::vector<int> lines = typeLines(capturedStdout());
        EXPECT_EQ(lines.size(), static_cast<size_t>(rows * columns)) << "a type line per cell";
        EXPECT_EQ(firstDifference(back, edited.own), "");
        EXPECT_EQ(back.firstColumn, 0);
        EXPECT_EQ(levelFileText(back), text) << "a level read back saves as the same text";
    }
}

}  // namespace
