// The tile editor's arithmetic: the cell under the pointer and the brush's cycle.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "editor/EditorRules.h"
#include "editor/EditorText.h"

namespace {

// The expected cells come from dividing by 64 with truncation towards zero, then clamping into the
// 8 rows and 64 columns passed below. For example, 768, 512 gives 12, 8, and the row is clamped to
// 7; -65 gives -1, clamped to 0; INT_MAX and INT_MIN clamp to the far and near corners.
TEST(CellUnderMouse, DividesThePositionAndKeepsTheCellInsideTheGrid) {
    struct Case {
        int32_t x;
        int32_t y;
        int32_t row;
        int32_t column;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {63, 63, 0, 0},
        {64, 64, 1, 1},
        {767, 511, 7, 11},  // the window's last pixel
        {768, 512, 7, 12},  // the row is kept in the grid, the column is still a grid column
        {-1, -63, 0, 0},    // the division drops the remainder towards zero
        {-64, -65, 0, 0},
        {64 * 64, 100, 1, 63},
        {INT_MAX, INT_MAX, 7, 63},
        {INT_MIN, INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        const editor::Cell cell = editor::cellUnderMouse(c.x, c.y, 8, 64);
        EXPECT_EQ(cell.row, c.row) << c.x << ", " << c.y;
        EXPECT_EQ(cell.column, c.column) << c.x << ", " << c.y;
    }
}

// With zero rows and columns there is no cell to clamp into, and the expected answer is cell 0, 0
// rather than a negative one.
TEST(CellUnderMouse, AGridWithoutCellsGivesCellZero) {
    const editor::Cell cell = editor::cellUnderMouse(500, 300, 0, 0);
    EXPECT_EQ(cell.row, 0);
    EXPECT_EQ(cell.column, 0);
}

// The expected values describe a cycle from EMPTY to CLIFF_STEEP_270 that wraps both ways. Comma
// steps back, period forward, and neither keeps the type. A type beyond the cycle is moved by one
// and then reduced modulo the cycle's length.
TEST(CycledBrushType, StepsThroughEmptyAndTheShapesOnly) {
    struct Case {
        int32_t type;
        bool comma;
        bool period;
        TileType next;
    };
    const Case cases[] = {
        {EMPTY, true, false, CLIFF_STEEP_270},
        {CLIFF_STEEP_270, false, true, EMPTY},
        {EMPTY, false, true, SQUARE_0},
        {SQUARE_0, true, false, EMPTY},
        {WALL_0, true, false, SQUARE_270},
        {WALL_0, false, true, WALL_90},
        {CLIFF_STEEP_180, false, true, CLIFF_STEEP_270},
        {CURVE_CONCAVE_270, true, false, WALL_90},       // 36 - 1 is 35, 6 in the cycle
        {CURVE_CONCAVE_270, false, true, WALL_270},      // 36 + 1 is 37, 8 in the cycle
        {CURVE_CONVEX_0, true, false, CLIFF_STEEP_270},  // 29 - 1 is 28
        {CURVE_CONVEX_0, false, true, SQUARE_0},         // 30 mod 29
        {WALL_180, true, true, WALL_90},                 // comma wins
        {EMPTY, true, true, CLIFF_STEEP_270},
        {SLOPE_STEEP_90, false, false, SLOPE_STEEP_90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editor::cycledBrushType(c.type, c.comma, c.period), c.next)
            << "type " << c.type << (c.comma ? " comma" : "") << (c.period ? " period" : "");
    }
}

TEST(CycledBrushType, AFullRoundInEitherDirectionVisitsEveryBrushTypeOnce) {
    for (const bool forward : {true, false}) {
        bool seen[editor::kBrushTypeCount] = {};
        TileType type = EMPTY;
        for (int n = 0; n < editor::kBrushTypeCount; ++n) {
            type = editor::cycledBrushType(type, !forward, forward);
            ASSERT_GE(type, 0);
            ASSERT_LT(type, editor::kBrushTypeCount);
            // The two ASSERTs just above end the test before an out-of-range type could index
            // seen.
            EXPECT_FALSE(seen[type]) << "type " << type << " twice";
            seen[type] = true;
        }
        // kBrushTypeCount steps with no repeat that end on EMPTY mean the cycle is a single loop
        // through every brush type.
        EXPECT_EQ(type, EMPTY) << "back where it began";
    }
}

}  // namespace

// The editor's text stands where the game has always written it; with the game's 9-pixel
// glyphs at these pixels.
TEST(EditorText, StandsAtTheGamesPositionsForNinePixelGlyphs) {
    struct Case {
        const char* what;
        editor_text::At at;
        int32_t x;
        int32_t y;
    };
    // The expected x values follow the labels' lengths: "Brush: " is 7 glyphs, so 64 + 7 × 9 =
    // 127, and "Seconds: " is 9, so 64 + 81 = 145. Lines lie 9 pixels apart, and the tile name
    // sits one glyph above the pointer, 200 - 9 = 191.
    const Case cases[] = {
        {"Brush: ", editor_text::brushLabel(9), 64, 0},
        {"the brush's name", editor_text::brushName(9), 127, 0},
        {"Seconds: ", editor_text::secondsLabel(9), 64, 9},
        {"the seconds", editor_text::secondsValue(9), 145, 9},
        {"a message", editor_text::message(9), 65, 18},
        {"the tile's name above the pointer", editor_text::tileNameAbove(300, 200, 9), 300, 191},
        {"Copied", editor_text::kCopied, 0, 27},
        {"the copied row", editor_text::kCopiedRow, 63, 27},
        {"the copied column", editor_text::kCopiedColumn, 81, 27},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.at.x, c.x) << c.what;
        EXPECT_EQ(c.at.y, c.y) << c.what;
    }
}

// The studio's comma and period: a frame's key and clock, and whether it steps the brush.
TEST(HeldKeySteps, StepOncePerPressAndRepeatOnlyOnceHeldLongerThanTheDelay) {
    struct Frame {
        int32_t key;
        uint32_t now;
        bool steps;
    };
    // In the held cases the first repeat comes 525 ms after the press (1524 does not step, 1525
    // does), and later ones every 125 ms from the last step. So after a 2000 ms frame at 3000 the
    // next step is at 3125, with no burst to catch up.
    const struct {
        const char* what;
        std::vector<Frame> frames;
    } cases[] = {
        {"a tap of 0.1 s steps once",
         {{19, 1000, true}, {19, 1050, false}, {19, 1100, false}, {0, 1116, false}}},
        {"held 0.4 s still once",
         {{19, 1000, true},
          {19, 1200, false},
          {19, 1400, false},
          {19, 1500, false},
          {0, 1516, false}}},
        {"held on: eight a second after the delay",
         {{19, 1000, true},
          {19, 1524, false},
          {19, 1525, true},
          {19, 1600, false},
          {19, 1650, true},
          {19, 1775, true},
          {19, 1899, false},
          {19, 1900, true}}},
        {"a long frame makes up no repeats",
         {{19, 1000, true}, {19, 3000, true}, {19, 3016, false}, {19, 3125, true}}},
        {"each press steps, however quick",
         {{17, 1000, true}, {0, 1016, false}, {17, 1033, true}, {0, 1050, false}}},
        {"the other key is a press of its own",
         {{17, 1000, true}, {17, 1300, false}, {19, 1316, true}, {19, 1700, false}}},
        {"round the clock's wrap",
         {{19, UINT32_MAX - 100, true}, {19, 200, false}, {19, 424, true}}},
    };
    for (const auto& c : cases) {
        // A fresh tracker for each case, so no press carries over. A key of 0 ends the press, and
        // a different key counts as a new one.
        editor::HeldKeySteps steps;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            // Across the wrap, 424 - (UINT32_MAX - 100) in unsigned arithmetic is 525, the delay,
            // so it steps; at 200 it is 301 and does not.
            EXPECT_EQ(steps.step(f.key, f.now), f.steps) << c.what << ", frame " << i;
        }
    }
}
