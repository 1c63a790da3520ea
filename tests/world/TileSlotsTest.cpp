// The rule that gives a tile its picture slot, which the game's image registry and the level
// checker share.
#include <gtest/gtest.h>

#include <vector>

#include "world/Level.h"
#include "world/TileSlots.h"

namespace {

// A level of one row whose cells hold the given types, each tile with the picture slot given.
Level levelOf(const std::vector<std::pair<TileType, int32_t>>& cells) {
    Level level(1, static_cast<int32_t>(cells.size()),
                [](const std::string&) { return Tile(0, 0, 64, EMPTY); });
    for (size_t c = 0; c < cells.size(); ++c) {
        Tile tile(0, 0, 64, cells[c].first);
        tile.graphicIndex = cells[c].second;
        level.insertTile(tile, 0, static_cast<int32_t>(c));
    }
    return level;
}

TEST(TilePictureSlot, TheLevelFirstThenTheTypesSlotThenANewOne) {
    // Slots so far: 0 for SQUARE_0, 1 for WALL_0, 2 for SLOPE_STEEP_90.
    const TileType slots[] = {SQUARE_0, WALL_0, SLOPE_STEEP_90};
    // The level's WALL_0 tiles stand in slot 7 (as a level filled elsewhere might have them):
    // the first one in the level wins over the slot its type was given.
    const Level level = levelOf({{EMPTY, 0}, {WALL_0, 7}, {WALL_0, 9}, {SQUARE_0, 0}});
    const struct {
        const char* what;
        TileType type;
        const Level* level;
        int32_t slotCount;
        int32_t capacity;
        TileSlot expected;
    } cases[] = {
        {"an EMPTY tile has none", EMPTY, &level, 3, 64, {kNoTileSlot, false}},
        {"the first tile of its type in the level", WALL_0, &level, 3, 64, {7, false}},
        {"in the level, not yet given a slot", SQUARE_0, &level, 0, 64, {0, false}},
        {"gone from the level, given a slot before", SLOPE_STEEP_90, &level, 3, 64, {2, false}},
        {"without a level, given a slot before", WALL_0, nullptr, 3, 64, {1, false}},
        {"never seen: the next slot", CURVE_CONVEX_0, &level, 3, 64, {3, true}},
        {"the first slot of all", CURVE_CONVEX_0, nullptr, 0, 64, {0, true}},
        {"a full table gives none, even to a type in the level",
         WALL_0,
         &level,
         3,
         3,
         {kNoTileSlot, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TileSlot slot = tilePictureSlot(c.type, c.level, slots, c.slotCount, c.capacity);
        EXPECT_EQ(slot.index, c.expected.index);
        EXPECT_EQ(slot.fresh, c.expected.fresh);
    }
}

}  // namespace
