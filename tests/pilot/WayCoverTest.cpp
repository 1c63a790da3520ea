// What a map marks of a proof's way: the pixels the robot's box covers, at the level's scale and
// at a map's, round the level's seam; the rows it takes across a column; the narrowest post.
#include <gtest/gtest.h>

#include "pilot/WayCover.h"

namespace {

constexpr int32_t kWidth = 4 * 64;  // a level of four columns and two rows
constexpr int32_t kHeight = 2 * 64;
const Rect kBox{20, 10, 30, 24};

// Two frames: the first with two robots whose boxes overlap, the second past the seam.
pilot::Flightplan plan() {
    pilot::Flightplan p;
    pilot::FrameView first;
    first.levelX = 0;
    first.throughY = {10, 20};
    pilot::FrameView second;
    second.levelX = kWidth - 30;  // the box runs from x 246 over the seam to x 19
    second.throughY = {80};
    p.frames = {first, second};
    p.narrowestFrame = 1;
    return p;
}

TEST(WayCover, CoversTheBoxesOfEveryFrameRoundTheSeam) {
    const std::vector<uint8_t> cover = pilot::wayCover(plan(), kBox, kWidth, kHeight);
    ASSERT_EQ(cover.size(), static_cast<size_t>(kWidth * kHeight));
    const auto at = [&](int32_t x, int32_t y) {
        return cover[static_cast<size_t>(y * kWidth + x)];
    };
    const struct {
        int32_t x, y;
        uint8_t covered;
    } cases[] = {
        {20, 10, 1}, {49, 43, 1},  {50, 20, 0},   {19, 20, 0}, {20, 44, 0},
        {20, 9, 0},  {246, 80, 1}, {255, 103, 1}, {0, 80, 1},  {19, 90, 1},
        {20, 90, 0}, {245, 80, 0}, {0, 79, 0},    {0, 104, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(at(c.x, c.y), c.covered) << c.x << ", " << c.y;
    }
    const pilot::Rows rows = pilot::wayRowsIn(cover, kWidth, kHeight, 0, 64);
    EXPECT_EQ(rows.top, 10);
    EXPECT_EQ(rows.bottom, 103);
    const pilot::Rows none = pilot::wayRowsIn(cover, kWidth, kHeight, 128, 64);
    EXPECT_GT(none.top, none.bottom);
}

// A map's picture, 11 pixels a 64-pixel cell: a pixel is covered exactly when a level pixel under
// it is, the same cover as the level's, only smaller.
TEST(WayCover, AtAMapsScaleIsTheLevelsCoverMadeSmaller) {
    const std::vector<uint8_t> full = pilot::wayCover(plan(), kBox, kWidth, kHeight);
    const pilot::Scale scale{11, 64};
    const std::vector<uint8_t> small = pilot::wayCover(plan(), kBox, kWidth, kHeight, scale);
    const int32_t w = kWidth * 11 / 64;
    const int32_t h = kHeight * 11 / 64;
    ASSERT_EQ(small.size(), static_cast<size_t>(w * h));
    std::vector<uint8_t> expected(small.size(), 0);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            if (full[static_cast<size_t>(y * kWidth + x)] != 0) {
                expected[static_cast<size_t>((y * 11 / 64) * w + x * 11 / 64)] = 1;
            }
        }
    }
    EXPECT_EQ(small, expected);
}

TEST(WayCover, TheNarrowestPostStandsAcrossTheWayWhereItIsNarrowest) {
    const pilot::Post post = pilot::narrowestPost(plan(), kBox, kWidth);
    ASSERT_TRUE(post.shown);
    EXPECT_EQ(post.x, (20 + 15 + kWidth - 30) % kWidth);
    EXPECT_EQ(post.top, 80 - 6);
    EXPECT_EQ(post.bottom, 80 + 24 + 6);
    pilot::Flightplan none = plan();
    none.narrowestFrame = -1;
    EXPECT_FALSE(pilot::narrowestPost(none, kBox, kWidth).shown);
}

}  // namespace
