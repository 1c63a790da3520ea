// What a tile shows of its rock at its side edges, the base of the join rule, is the rock its
// picture is drawn with there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/TileShapes.h"

namespace {

using generator::EdgeRock;

// The edge's rock read from the drawn pixels of the column x: a half is rock when most of its
// pixels are (a slope's line crosses the edge pixels' middles half a pixel off).
EdgeRock drawnEdge(generator::Shape shape, int rotation, int x) {
    EdgeRock rock = 0;
    for (int half = 0; half < 2; ++half) {
        int solid = 0;
        for (int y = 32 * half; y < 32 * half + 32; ++y) {
            solid += generator::solidAt(shape, rotation, x, y) ? 1 : 0;
        }
        rock |= solid > 16 ? static_cast<EdgeRock>(1 << half) : 0;
    }
    return rock;
}

TEST(TileShapes, EveryTilesEdgesShowTheRockItsPictureShowsThere) {
    for (int shape = 0; shape < generator::kShapes; ++shape) {
        for (int rotation = 0; rotation < generator::kRotations; ++rotation) {
            const auto s = static_cast<generator::Shape>(shape);
            const TileType type = generator::tileTypeOf(s, rotation);
            EXPECT_EQ(generator::leftEdge(type), drawnEdge(s, rotation, 0)) << tileTypeName(type);
            EXPECT_EQ(generator::rightEdge(type), drawnEdge(s, rotation, 63)) << tileTypeName(type);
        }
    }
    EXPECT_EQ(generator::leftEdge(EMPTY), generator::kNoRock);
    EXPECT_EQ(generator::rightEdge(EMPTY), generator::kNoRock);
}

TEST(TileShapes, ShapesAndRotationsNameTheGamesTileTypes) {
    EXPECT_EQ(generator::tileTypeOf(generator::Shape::Square, 0), SQUARE_0);
    EXPECT_EQ(generator::tileTypeOf(generator::Shape::CurveConcave, 3), CURVE_CONCAVE_270);
    EXPECT_EQ(generator::tileName(generator::Shape::SlopeModerate, 2), "slope_moderate_180");
    ASSERT_TRUE(generator::outlineOf(CLIFF_STEEP_90).has_value());
    EXPECT_EQ(generator::outlineOf(CLIFF_STEEP_90)->y0, 32);
    EXPECT_FALSE(generator::outlineOf(WALL_0).has_value());
    EXPECT_FALSE(generator::outlineOf(EMPTY).has_value());
}

// Which tiles carry a floor or a ceiling across a column, from one height to another (half rows
// down from the level's top), and in which row.
TEST(TileShapes, TheTilesThatCarryASurfaceFromOneHeightToAnother) {
    struct Case {
        bool floor;
        int32_t from;
        int32_t to;
        std::vector<TileType> types;
        int32_t row;  // the row every one of them lies in
    };
    const Case cases[] = {
        {true, 4, 4, {}, 0},  // on a row boundary: squares reach it
        {true, 5, 5, {WALL_90}, 2},
        {false, 5, 5, {WALL_270}, 2},
        {true, 4, 2, {SLOPE_MODERATE_90, SLOPE_GRADUAL_90, CLIFF_GRADUAL_90}, 1},
        {true, 4, 6, {SLOPE_MODERATE_0, SLOPE_STEEP_0, CLIFF_STEEP_0}, 2},
        {true, 5, 6, {SLOPE_GRADUAL_0}, 2},
        {true, 4, 5, {CLIFF_GRADUAL_0}, 2},
        {false, 3, 4, {CLIFF_GRADUAL_180}, 1},
        {false, 6, 5, {CLIFF_STEEP_270}, 2},
        {true, 16, 15, {SLOPE_STEEP_90}, 7},
        {true, 16, 18, {}, 0},  // the tiles that would carry it lie below the level
        {true, 4, 7, {}, 0},    // no tile moves a surface by a row and a half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.floor ? "floor " : "ceiling ") + std::to_string(c.from) +
                     " to " + std::to_string(c.to));
        std::vector<TileType> types;
        for (const generator::SurfaceTile& tile : generator::surfaceTiles(c.floor, c.from, c.to)) {
            types.push_back(tile.type);
            EXPECT_EQ(tile.row, c.row) << tileTypeName(tile.type);
            EXPECT_EQ(tile.to, c.to) << tileTypeName(tile.type);
        }
        EXPECT_EQ(types, c.types);
    }
}

TEST(TileShapes, OnlySlopesCliffsAndLyingWallsCarryASurfaceOfTheirOwnKind) {
    EXPECT_FALSE(generator::surfaceThrough(EMPTY, true, 4));
    EXPECT_FALSE(generator::surfaceThrough(SQUARE_0, true, 4));
    EXPECT_FALSE(generator::surfaceThrough(WALL_0, true, 5)) << "an upright wall";
    EXPECT_FALSE(generator::surfaceThrough(CURVE_CONVEX_0, true, 4));
    EXPECT_FALSE(generator::surfaceThrough(SLOPE_MODERATE_0, false, 4)) << "a floor's tile";
    EXPECT_FALSE(generator::surfaceThrough(SLOPE_MODERATE_180, true, 4)) << "a ceiling's tile";
    EXPECT_FALSE(generator::surfaceThrough(SLOPE_GRADUAL_0, true, 4))
        << "its line begins at the tile's middle, the surface at a row boundary";
    EXPECT_TRUE(generator::carriedLine(SLOPE_MODERATE_180, false));
    EXPECT_FALSE(generator::carriedLine(SLOPE_MODERATE_180, true));
}

// Laid where the rule puts it, a carrying tile shows at its left edge the rock of a surface at
// the height it comes in at, and at its right edge the rock of one at the height it leaves at:
// the rule and the join rule agree for every tile, kind and height.
TEST(TileShapes, ACarryingTileShowsTheSurfacesRockAtBothEdges) {
    // The rock of a surface at `height` within the row's two halves (bit 0 the upper).
    const auto rockAt = [](bool floor, int32_t height, int32_t row) {
        generator::EdgeRock rock = 0;
        for (int32_t half = 0; half < 2; ++half) {
            const bool solid = floor ? 2 * row + half >= height : 2 * row + half < height;
            rock |= solid ? static_cast<generator::EdgeRock>(1 << half) : 0;
        }
        return rock;
    };
    int32_t carried = 0;
    for (int32_t t = 0; t < kTileTypeCount; ++t) {
        const TileType type = static_cast<TileType>(t);
        for (const bool floor : {true, false}) {
            for (int32_t from = 0; from <= 16; ++from) {
                const auto tile = generator::surfaceThrough(type, floor, from);
                if (!tile || tile->row < 0 || tile->row >= 8) {
                    continue;
                }
                ++carried;
                SCOPED_TRACE(std::string(tileTypeName(type)) + " from " + std::to_string(from));
                EXPECT_EQ(generator::leftEdge(type), rockAt(floor, from, tile->row));
                EXPECT_EQ(generator::rightEdge(type), rockAt(floor, tile->to, tile->row));
            }
        }
    }
    EXPECT_GT(carried, 22 * 5) << "every carrying tile, in most rows";
}

}  // namespace
