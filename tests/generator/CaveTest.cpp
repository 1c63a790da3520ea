// The join rule on a cave, its file's text, and the cave as a level of plain tiles.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "generator/Cave.h"
#include "world/Wrapping.h"

namespace {

using generator::Cave;

// Rock in rows 0 and 7, the rest open.
Cave tunnel() {
    Cave cave;
    for (int32_t c = 0; c < generator::kColumns; ++c) {
        cave.set(0, c, SQUARE_0);
        cave.set(7, c, SQUARE_0);
    }
    return cave;
}

TEST(Cave, TheJoinRuleFindsAStepBetweenNeighboursAndAcrossTheSeam) {
    const struct {
        const char* what;
        int32_t row;
        int32_t column;
        TileType type;
        int32_t misjoinRow;
        int32_t misjoinColumn;
    } cases[] = {
        {"a square in the open", 3, 10, SQUARE_0, 3, 9},
        {"a slope going down from the roof", 1, 10, SLOPE_MODERATE_180, 1, 10},
        {"a floor's half row", 6, 63, WALL_90, 6, 62},
        {"a floor that begins at the seam", 6, 0, SLOPE_GRADUAL_0, 6, 63},
        {"a lying wall whose left edge is open", 1, 40, SLOPE_GRADUAL_180, 1, 40},
    };
    EXPECT_EQ(generator::firstMisjoin(tunnel()).column, -1);
    for (const auto& c : cases) {
        Cave cave = tunnel();
        cave.set(c.row, c.column, c.type);
        const generator::Misjoin found = generator::firstMisjoin(cave);
        EXPECT_EQ(found.row, c.misjoinRow) << c.what;
        EXPECT_EQ(found.column, c.misjoinColumn) << c.what;
    }
    // Tiles that do join: a floating bar with upright ends, a roof's dent.
    Cave joined = tunnel();
    joined.set(3, 20, WALL_180);
    joined.set(3, 21, SQUARE_0);
    joined.set(3, 22, WALL_0);
    joined.set(1, 30, SLOPE_MODERATE_180);
    joined.set(1, 31, SLOPE_MODERATE_270);
    EXPECT_EQ(generator::firstMisjoin(joined).column, -1);
    EXPECT_EQ(generator::leftRock(joined, 30), 0x3u | 0xc000u);
    EXPECT_EQ(generator::rightRock(joined, 30), 0x3u | 0xcu | 0xc000u);
}

// The shipped caves, built by the same rules, join at every seam.
TEST(Cave, TheShippedLevelsJoinAtEverySeam) {
    for (const char* file : {"data/levels/level_0.lvl", "data/levels/level_1.lvl"}) {
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        Cave cave;
        for (int32_t r = 0; r < generator::kRows; ++r) {
            for (int32_t c = 0; c < generator::kColumns; ++c) {
                std::string word;
                in >> word;
                TileType type = EMPTY;
                ASSERT_TRUE(tileTypeFromName(word, type)) << file << ": " << word;
                cave.set(r, c, type);
            }
        }
        const generator::Misjoin misjoin = generator::firstMisjoin(cave);
        EXPECT_EQ(misjoin.column, -1) << file << ", row " << misjoin.row;
    }
}

TEST(Cave, ItsTextIsALevelFileAndItsLevelHoldsItsTilesInItsOwnColumns) {
    Cave cave = tunnel();
    cave.set(3, 5, CURVE_CONVEX_0);
    const std::string text = generator::caveText(cave);
    // Two rows of squares, six of empty tiles, one of them with a curve for an empty tile.
    ASSERT_EQ(text.size(), 2u * (64 * 9) + 6u * (64 * 6) + 9u);
    EXPECT_EQ(text.substr(0, 18), "square_0 square_0 ");
    EXPECT_NE(text.find("empty empty curve_convex_0 empty"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');

    Level level = generator::levelOf(cave);
    EXPECT_EQ(level.grid[3][5].type, CURVE_CONVEX_0);
    EXPECT_EQ(level.grid[3][5].box.x, 5 * 64);
    EXPECT_EQ(level.reader("slope_steep_90").type, SLOPE_STEEP_90);
    // Scrolled by a round, the level still gives the cave in its own column order.
    for (int i = 0; i < 8 * 9; ++i) {
        level.scroll(-8, 0);
    }
    ASSERT_NE(level.firstColumn, 0);
    EXPECT_TRUE(generator::caveOf(level) == cave);
}

}  // namespace
