// The studio's rooms on their own, without a window: the view's columns, the rectangle's
// cells, the palette's layout, the map's columns, the words of a blocked verdict, and the tools:
// the rectangle, the region with its clipboard, the palette pick.
#include <gtest/gtest.h>

#include <set>

#include "editor/LevelView.h"
#include "editor/MapStrip.h"
#include "editor/Palette.h"
#include "editor/PalettePick.h"
#include "editor/RectangleSelection.h"
#include "editor/RectangleTool.h"
#include "editor/RegionTool.h"
#include "editor/Way.h"
#include "world/Level.h"

namespace {

// A level of 64-pixel tiles with no files behind it.
Level plainLevel(int32_t rows, int32_t columns) {
    return Level(rows, columns, [](const std::string&) { return Tile(0, 0, 64, EMPTY); });
}

}  // namespace

TEST(LevelViewTest, MovingWrapsRoundTheLevel) {
    const struct {
        int32_t column;
        int64_t by;
        int32_t expected;
    } cases[] = {
        {0, 1, 1},    {0, -1, 63}, {63, 1, 0},   {5, 12, 17}, {60, 12, 8},
        {3, -12, 55}, {7, 64, 7},  {7, -128, 7}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::movedColumn(c.column, c.by, 64), c.expected)
            << c.column << " moved by " << c.by;
    }
    EXPECT_EQ(editor::kViewColumns, 12);
}

TEST(LevelViewTest, TheViewShowsWholeTilesFromItsColumn) {
    const editor::Placement view{60, 0};
    // Screen column s shows own column 60 + s, round the level.
    EXPECT_EQ(editor::ownColumnAt(view, 0, 64), 60);
    EXPECT_EQ(editor::ownColumnAt(view, 63, 64), 60);
    EXPECT_EQ(editor::ownColumnAt(view, 64, 64), 61);
    EXPECT_EQ(editor::ownColumnAt(view, 4 * 64 + 10, 64), 0);
    EXPECT_EQ(editor::ownColumnAt(view, 767, 64), 7);
    // And the other way: the nearer way round, so columns behind the view lie left of it.
    EXPECT_EQ(editor::screenXOf(view, 60, 64), 0);
    EXPECT_EQ(editor::screenXOf(view, 3, 64), 7 * 64);
    EXPECT_EQ(editor::screenXOf(view, 58, 64), -2 * 64);
}

TEST(LevelViewTest, TheRoundsPictureIsScrolled) {
    Level level = plainLevel(8, 64);
    level.firstColumn = 10;
    level.scrollX = -24;
    const editor::Placement round = editor::roundPlacement(level);
    // Own column 10 stands 24 pixels off the left edge: x 0 to 39 is still its strip.
    EXPECT_EQ(editor::ownColumnAt(round, 0, 64), 10);
    EXPECT_EQ(editor::ownColumnAt(round, 39, 64), 10);
    EXPECT_EQ(editor::ownColumnAt(round, 40, 64), 11);
    EXPECT_EQ(editor::screenXOf(round, 12, 64), 2 * 64 - 24);

    // Its cell under the pointer is the grid's: own column 11 is grid column 1.
    const editor::Cell cell = editor::cellAt(round, level, 50, 300);
    EXPECT_EQ(cell.row, 4);
    EXPECT_EQ(cell.column, 1);
    // Rows beyond the window are taken to the level's edge.
    EXPECT_EQ(editor::cellAt(round, level, 50, 900).row, 7);
    EXPECT_EQ(editor::cellAt(round, level, 50, -5).row, 0);
}

TEST(LevelViewTest, WhatTheRoundShowsMovesWithTheView) {
    Level level = plainLevel(8, 64);
    level.firstColumn = 10;
    level.scrollX = -24;
    editor::LevelView view;
    EXPECT_EQ(editor::studioPlacement(view, level).offsetX, -24) << "hidden: the round's own";
    view.shown = true;
    view.column = 12;
    const editor::Placement shown = editor::studioPlacement(view, level);
    EXPECT_EQ(shown.firstColumn, 12);
    EXPECT_EQ(shown.offsetX, 0);
    // The robot over own column 12 in the round (x 104) stands over it in the view (x 0 on).
    const int32_t shift = editor::shiftBetween(editor::roundPlacement(level), shown, 64);
    EXPECT_EQ(shift, -2 * 64 + 24);
    EXPECT_EQ(editor::ownColumnAt(shown, 104 + shift, 64), 12);
    // The view's cell under the pointer in grid columns: own 15 is grid 5.
    EXPECT_EQ(editor::cellAt(shown, level, 3 * 64 + 1, 0).column, 5);
}

TEST(RectangleSelectionTest, SpansRunFromCornerToCornerTheShorterWayRound) {
    const struct {
        int32_t anchorRow, anchorColumn, row, column;
        editor::CellSpan expected;
    } cases[] = {
        {2, 5, 4, 8, {2, 4, 5, 4}},    // down and right
        {4, 8, 2, 5, {2, 4, 5, 4}},    // up and left: the same cells
        {3, 7, 3, 7, {3, 3, 7, 1}},    // one cell
        {1, 62, 1, 1, {1, 1, 62, 4}},  // over the level's seam: 62, 63, 0, 1
        {1, 1, 6, 62, {1, 6, 62, 4}},  // the same the other way
        {0, 0, 0, 32, {0, 0, 0, 33}},  // half the level: still rightwards
    };
    for (const auto& c : cases) {
        editor::RectangleSelection selection;
        selection.begin(c.anchorRow, c.anchorColumn);
        selection.moveTo(c.row, c.column);
        const editor::CellSpan span = selection.span(64);
        SCOPED_TRACE(testing::Message() << "from " << c.anchorRow << ", " << c.anchorColumn
                                        << " to " << c.row << ", " << c.column);
        EXPECT_EQ(span.top, c.expected.top);
        EXPECT_EQ(span.bottom, c.expected.bottom);
        EXPECT_EQ(span.left, c.expected.left);
        EXPECT_EQ(span.width, c.expected.width);
    }
}

TEST(PaletteTest, EveryTileTypeHasOneSwatchOnThePanelInItsShapesLine) {
    const At corner{100, 50};
    const Rect panel = editor::palettePanel(corner);
    std::set<int32_t> types;
    const auto swatches = editor::paletteSwatches(corner);
    for (size_t i = 0; i < swatches.size(); ++i) {
        const editor::Swatch& swatch = swatches[i];
        types.insert(swatch.type);
        EXPECT_EQ(swatch.type, static_cast<int32_t>(i));
        EXPECT_GE(swatch.box.x, panel.x);
        EXPECT_LE(swatch.box.x + swatch.box.w, panel.x + panel.w);
        EXPECT_GE(swatch.box.y, panel.y);
        EXPECT_LE(swatch.box.y + swatch.box.h, panel.y + panel.h);
        // Its middle picks it, and no other swatch overlaps it.
        EXPECT_EQ(editor::swatchAt(corner, swatch.box.x + swatch.box.w / 2,
                                   swatch.box.y + swatch.box.h / 2),
                  swatch.type);
        for (size_t j = 0; j < i; ++j) {
            const Rect& other = swatches[j].box;
            const bool apart =
                other.x + other.w <= swatch.box.x || swatch.box.x + swatch.box.w <= other.x ||
                other.y + other.h <= swatch.box.y || swatch.box.y + swatch.box.h <= other.y;
            EXPECT_TRUE(apart) << "swatches " << j << " and " << i << " overlap";
        }
    }
    EXPECT_EQ(types.size(), 37u);
    // A shape's four rotations stand in one line, in order, each under its heading's column;
    // the same rotation of every shape in one column of its half.
    for (int32_t first = SQUARE_0; first < kTileTypeCount; first += 4) {
        for (int32_t rotation = 1; rotation < 4; ++rotation) {
            EXPECT_EQ(swatches[first + rotation].box.y, swatches[first].box.y);
            EXPECT_GT(swatches[first + rotation].box.x, swatches[first + rotation - 1].box.x);
        }
    }
    EXPECT_EQ(swatches[SQUARE_90].box.x, swatches[SLOPE_GRADUAL_90].box.x);
    EXPECT_EQ(swatches[SLOPE_STEEP_270].box.x, swatches[CURVE_CONCAVE_270].box.x);
    EXPECT_EQ(swatches[EMPTY].box.x, swatches[SQUARE_0].box.x);
}

TEST(PaletteTest, TheLinesAreNamedByShape) {
    const struct {
        TileType type;
        const char* name;
    } cases[] = {{EMPTY, "empty"},
                 {SQUARE_0, "square"},
                 {SLOPE_GRADUAL_90, "slope_gradual"},
                 {CLIFF_STEEP_270, "cliff_steep"},
                 {CURVE_CONCAVE_180, "curve_concave"}};
    for (const auto& c : cases) {
        EXPECT_EQ(editor::shapeName(c.type), c.name);
    }
}

TEST(PaletteTest, ThePanelOpensUnderThePointerWholeInTheWindowAndGapsPickNothing) {
    const struct {
        int32_t x, y;
    } pointers[] = {{384, 256}, {0, 100}, {767, 511}, {700, 80}, {10, 500}, {300, 0}};
    for (const auto& p : pointers) {
        SCOPED_TRACE(testing::Message() << "pointer at " << p.x << ", " << p.y);
        const At corner = editor::paletteCornerFor(p.x, p.y);
        const Rect panel = editor::palettePanel(corner);
        // Under the pointer, unless it stands among the status corner's lines: then just below.
        EXPECT_EQ(editor::onPalette(corner, p.x, p.y), p.y >= editor::kPaletteTop);
        EXPECT_GE(panel.x, 0);
        EXPECT_GE(panel.y, editor::kPaletteTop);
        EXPECT_LE(panel.x + panel.w, 768);
        EXPECT_LE(panel.y + panel.h, 512);
    }
    // It is a panel, not the whole width: the cave shows beside it.
    const At middle = editor::paletteCornerFor(384, 256);
    const Rect panel = editor::palettePanel(middle);
    EXPECT_EQ(panel.x + panel.w / 2, 384);
    EXPECT_LT(panel.w, 768 - 2 * 64);
    EXPECT_LT(panel.h, 512 - 2 * 64);
    EXPECT_FALSE(editor::onPalette(middle, panel.x - 1, 256));
    EXPECT_FALSE(editor::onPalette(middle, 384, panel.y + panel.h));
    // The panel's edge, and the gap between a shape's last rotation and the next line.
    EXPECT_EQ(editor::swatchAt(middle, panel.x + 1, panel.y + 1), -1);
    const Rect last = editor::paletteSwatches(middle)[SQUARE_270].box;
    EXPECT_EQ(editor::swatchAt(middle, last.x + last.w / 2, last.y + last.h + 1), -1);
}

TEST(MapStripTest, AColumnOfTheMapCentresTheViewOnIt) {
    const Rect picture = editor::mapPicture(8, 64);
    EXPECT_EQ(picture.w, 64 * editor::kMapCell);
    EXPECT_EQ(picture.y + picture.h, 512 - 2) << "at the bottom of the window";
    const struct {
        int32_t x;
        int32_t column;
        int32_t view;
    } cases[] = {
        {picture.x, 0, 58},
        {picture.x + 6 * editor::kMapCell, 6, 0},
        {picture.x + 40 * editor::kMapCell + editor::kMapCell - 1, 40, 34},
        {picture.x + picture.w - 1, 63, 57},
        {picture.x - 5, 0, 58},
        {picture.x + picture.w + 5, 63, 57},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::mapColumnAt(8, 64, c.x), c.column) << c.x;
        EXPECT_EQ(editor::viewColumnCentring(c.column, 64), c.view) << c.x;
    }
    const Rect band = editor::mapBand(8, 64);
    EXPECT_TRUE(editor::onMap(8, 64, 100, band.y));
    EXPECT_FALSE(editor::onMap(8, 64, 100, band.y - 1));
    EXPECT_TRUE(editor::onMap(8, 64, 0, 511));
}

// The status corner's verdict: a graded level's tightest column, an ungraded one's narrowest,
// a blocked level's column.
TEST(WayStatusTest, NamesTheTightestOrTheNarrowestOrTheBlockedColumn) {
    const auto way = [](bool passable, const char* grade, int32_t tightest, int32_t narrowest,
                        int32_t blocked) {
        editor::Way w;
        w.passable = passable;
        w.grade = grade;
        w.tightestColumn = tightest;
        w.narrowestColumn = narrowest;
        w.blockedColumn = blocked;
        return w;
    };
    const struct {
        editor::Way way;
        const char* expected;
    } cases[] = {
        {way(true, "fair", 12, 30, -1), "Way: passable, fair, tightest at column 12"},
        {way(true, "easy", -1, 30, -1), "Way: passable, easy"},
        {way(true, "", -1, 30, -1), "Way: passable, narrowest at column 30"},
        {way(true, "", -1, -1, -1), "Way: passable"},
        {way(false, "", -1, 9, 13), "Way: blocked at column 13"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::statusText(c.way), c.expected);
    }
}

// The rectangle gives its cells only when let go, from the cell the drag began at.
TEST(RectangleToolTest, LetGoItGivesTheCellsFromWhereTheDragBegan) {
    editor::RectangleTool tool;
    EXPECT_FALSE(tool.dragging());
    EXPECT_FALSE(tool.drag(2, 62, true, 64).has_value());
    EXPECT_TRUE(tool.dragging());
    EXPECT_FALSE(tool.drag(5, 63, true, 64).has_value());
    const std::optional<editor::CellSpan> span = tool.drag(4, 1, false, 64);
    ASSERT_TRUE(span.has_value());
    EXPECT_FALSE(tool.dragging());
    EXPECT_EQ(span->top, 2);
    EXPECT_EQ(span->bottom, 4);
    EXPECT_EQ(span->left, 62) << "round the level's seam";
    EXPECT_EQ(span->width, 4);
}

// The region is chosen once let go; copying refuses without one, cutting while a tile is held,
// and pasting with nothing copied or a tile held; each says why in the studio's words.
TEST(RegionToolTest, CopiesOnlyAChosenRegionAndSaysWhyNot) {
    Level level = plainLevel(8, 64);
    editor::RegionTool tool;
    editor::CellSpan span;
    EXPECT_EQ(tool.copy(level, false, false, span),
              "No region: Shift with the right button drags one");
    EXPECT_EQ(tool.pasteRefusal(false), "Nothing to paste: Ctrl+C copies a region first");
    tool.drag(1, 10, true);
    EXPECT_FALSE(tool.chosen) << "not while it is dragged";
    tool.drag(2, 12, false);
    EXPECT_TRUE(tool.chosen);
    EXPECT_EQ(tool.copy(level, true, true, span), "Drop the tile you hold before cutting");
    EXPECT_TRUE(tool.copy(level, false, true, span).empty()) << "a copy takes no tile away";
    EXPECT_EQ(tool.copied.rows, 2);
    EXPECT_EQ(tool.copied.columns, 3);
    EXPECT_EQ(span.left, 10);
    EXPECT_TRUE(tool.pasteShown()) << "the block follows the pointer";
    EXPECT_EQ(tool.copiedWords(false), "Copied 3 columns by 2 rows: Ctrl+V pastes");
    EXPECT_EQ(tool.copiedWords(true), "Cut 3 columns by 2 rows: Ctrl+V pastes");
    EXPECT_EQ(tool.pasteRefusal(true), "Drop the tile you hold before pasting");
    EXPECT_TRUE(tool.pasteRefusal(false).empty());
    EXPECT_EQ(tool.pastedWords(40, 6), "Pasted 3 columns by 2 rows at column 40, row 6");
    tool.putAway();
    EXPECT_FALSE(tool.pasteShown());
    // A new drag forgets the region chosen before.
    tool.drag(0, 0, true);
    EXPECT_FALSE(tool.chosen);
}

TEST(PalettePickTest, POpensItUnderThePointerAndAgainClosesIt) {
    editor::PalettePick pick;
    pick.toggle(300, 200);
    ASSERT_TRUE(pick.shown);
    EXPECT_EQ(pick.at.x, editor::paletteCornerFor(300, 200).x);
    EXPECT_EQ(pick.at.y, editor::paletteCornerFor(300, 200).y);
    EXPECT_TRUE(pick.covers(300, 200));
    const Rect panel = editor::palettePanel(pick.at);
    EXPECT_FALSE(pick.covers(panel.x + panel.w + 5, panel.y));
    bool everyType = true;
    for (const editor::Swatch& swatch : editor::paletteSwatches(pick.at)) {
        everyType = everyType && pick.typeAt(swatch.box.x + 1, swatch.box.y + 1) == swatch.type;
    }
    EXPECT_TRUE(everyType) << "each swatch gives its own type";
    pick.toggle(10, 10);
    EXPECT_FALSE(pick.shown);
}
