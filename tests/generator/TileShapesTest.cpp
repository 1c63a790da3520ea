// What a tile shows of its rock at its side edges, the base of the join rule, is the rock its
// picture is drawn with there.
#include <gtest/gtest.h>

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

}  // namespace
