/*
 * Exercises Level through a fake tile loader that logs every name it is asked for, so each test
 * can see when tiles are read afresh. The tests cover construction, insertTile, and scroll, which
 * moves every tile by the given pixels and, once a whole tile's width or height has been passed,
 * shifts the grid by one column or row per call. The results checked are 180 for a column shift
 * left, 0 right, 90 for a row shift up, 270 down, and Level::kNoShift when nothing shifts. A
 * column leaving one edge comes back at the other with its type and graphicIndex.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/Level.h"

namespace {

// Stands in for the tile files: every name gives a fresh 64-pixel tile of that type with one
// animated block, and every read is written down.
struct FakeTiles {
    // Held by shared pointer so every copy of the loader's lambda, the one the Level keeps
    // included, appends to the same log the test reads.
    std::shared_ptr<std::vector<std::string>> reads = std::make_shared<std::vector<std::string>>();
    int32_t emptySize = 64;

    TileLoader loader() const {
        // Copied into locals so the lambda captures values rather than this, and the loader does
        // not depend on the FakeTiles object.
        auto log = reads;
        const int32_t empty = emptySize;
        return [log, empty](const std::string& name) {
            log->push_back(name);
            // The type starts as EMPTY and is then set from the name; only EMPTY tiles take
            // emptySize, so the corner test can make zero-wide tiles while every other type stays
            // 64.
            TileType type = EMPTY;
            tileTypeFromName(name, type);
            Tile t(0, 0, type == EMPTY ? empty : 64, type);
            // Every loaded tile carries one two-frame sprite, so one block marks a fresh load,
            // while tiles made by tileOf carry none.
            AnimatedSprite s(0, 0, 64, 64, 2);
            Animation a;
            a.frames.push_back(Rect{0, 0, 64, 64});
            a.frames.push_back(Rect{64, 0, 64, 64});
            s.push_animation(a);
            t.addSprite(s, 0, 0);
            return t;
        };
    }
};

// A bare tile with no blocks, tagged by graphicIndex so a test can tell where a tile came from
// after shifts.
Tile tileOf(TileType type, int32_t graphicIndex) {
    Tile t(0, 0, 64, type);
    t.graphicIndex = graphicIndex;
    return t;
}

// Column c of every row gets a type of its own, so shifts can be followed.
void fillByColumn(Level& level) {
    for (int32_t r = 0; r < level.rows; ++r) {
        for (int32_t c = 0; c < level.columns; ++c) {
            // graphicIndex records the original column; the type repeats every kTileTypeCount
            // columns.
            level.insertTile(tileOf(static_cast<TileType>(c % kTileTypeCount), c), r, c);
        }
    }
}

// Asserts every tile lies at its cell's place moved by the offset, and that its first block moved
// with it.
void expectCellsAt(const Level& level, int32_t offsetX, int32_t offsetY) {
    for (int32_t r = 0; r < level.rows; ++r) {
        for (int32_t c = 0; c < level.columns; ++c) {
            const Tile& t = level.grid[r][c];
            ASSERT_EQ(t.box.x, c * 64 + offsetX) << r << "," << c;
            ASSERT_EQ(t.box.y, r * 64 + offsetY) << r << "," << c;
            if (!t.blocks.empty()) {
                ASSERT_EQ(t.blocks[0].dst.x, t.box.x);
                ASSERT_EQ(t.blocks[0].dst.y, t.box.y);
            }
        }
    }
}

TEST(Level, ConstructionFillsEveryCellWithTheEmptyTileAtItsPlace) {
    FakeTiles files;
    const Level level(8, 64, files.loader());
    // The loader is asked once, for the empty tile, and all 512 cells get copies of that one
    // result.
    EXPECT_EQ(*files.reads, std::vector<std::string>{"empty"});
    EXPECT_EQ(level.getRows(), 8);
    EXPECT_EQ(level.getColumns(), 64);
    EXPECT_EQ(level.scrollX, 0);
    EXPECT_EQ(level.scrollY, 0);
    ASSERT_EQ(level.grid.size(), 8u);
    for (const std::vector<Tile>& cells : level.grid) {
        ASSERT_EQ(cells.size(), 64u);
        for (const Tile& t : cells) {
            EXPECT_EQ(t.type, EMPTY);
            EXPECT_EQ(t.blocks.size(), 1u);  // a full copy, blocks included
        }
    }
    expectCellsAt(level, 0, 0);
}

TEST(Level, InsertTilePlacesACopyAtTheUnscrolledCell) {
    FakeTiles files;
    Level level(8, 64, files.loader());
    // Scrolled 24 pixels first, to show insertTile places by cell alone: row 2, column 3 is (3 *
    // 64, 2 * 64) = (192, 128), whatever the scroll or the tile's own box.
    level.scroll(-24, 0);
    Tile t = tileOf(WALL_0, 3);
    t.addSprite(AnimatedSprite(0, 0, 64, 64, 2), 0, 0);
    t.box.x = 500;
    t.box.y = 500;
    t.dx = 4;
    t.dy = 4;
    level.insertTile(t, 2, 3);
    const Tile& stored = level.grid[2][3];
    EXPECT_EQ(stored.box, (Rect{192, 128, 64, 64}));
    EXPECT_EQ(stored.blocks[0].dst.x, 192);
    EXPECT_EQ(stored.blocks[0].dst.y, 128);
    // The caller's dx and dy are not carried into the grid.
    EXPECT_EQ(stored.dx, 0);
    EXPECT_EQ(stored.dy, 0);
    EXPECT_EQ(stored.type, WALL_0);
    EXPECT_EQ(stored.graphicIndex, 3);
    EXPECT_EQ(t.box.x, 500);  // the caller's tile is untouched
}

TEST(Level, CellsOutsideTheGridAreLeftAlone) {
    FakeTiles files;
    Level level(2, 3, files.loader());
    // Each pair is one row and column past an edge, negative or too large; none may change the 2
    // by 3 grid.
    for (const auto& cell : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 3}, {99999, 99999}}) {
        level.insertTile(tileOf(SQUARE_0, 1), cell.first, cell.second);
    }
    for (const std::vector<Tile>& cells : level.grid) {
        for (const Tile& t : cells) {
            EXPECT_EQ(t.type, EMPTY);
        }
    }

    // A level without cells scrolls without shifting anything.
    Level none(0, -4, files.loader());
    EXPECT_EQ(none.getRows(), 0);
    EXPECT_EQ(none.getColumns(), 0);
    EXPECT_EQ(none.scroll(-64, -64), Level::kNoShift);
}

TEST(Level, ScrollingLeftAWholeTileRotatesTheColumns) {
    FakeTiles files;
    Level level(8, 64, files.loader());
    fillByColumn(level);
    files.reads->clear();
    // Seven steps of 8 reach -56, under a tile's width: tiles move, but no column shifts and
    // nothing is loaded.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(level.scroll(-8, 0), Level::kNoShift);
        expectCellsAt(level, -8 * i, 0);
        // dx holds the step of the latest call, not the total.
        EXPECT_EQ(level.grid[5][9].dx, -8);
    }
    EXPECT_TRUE(files.reads->empty());

    // The eighth step reaches -64: columns shift left, scrollX returns to 0, and the tiles' -64
    // offset is exactly one column, so all lie at their cells again.
    EXPECT_EQ(level.scroll(-8, 0), 180);
    EXPECT_EQ(level.scrollX, 0);
    expectCellsAt(level, 0, 0);
    for (int32_t r = 0; r < 8; ++r) {
        for (int32_t c = 0; c < 63; ++c) {
            EXPECT_EQ(level.grid[r][c].graphicIndex, c + 1);
        }
        // Column 0's type came back in, read afresh from its file, with its image.
        const Tile& entered = level.grid[r][63];
        EXPECT_EQ(entered.type, EMPTY);
        EXPECT_EQ(entered.graphicIndex, 0);
        EXPECT_EQ(entered.box.x, 4032);
        EXPECT_EQ(entered.blocks.size(), 1u);
        // A lastFrameTick of 0 shows the image is new, not the leaving tile's copy.
        EXPECT_EQ(entered.blocks[0].lastFrameTick, 0u);
    }
    // One read per row, for the type of the tile that left.
    EXPECT_EQ(*files.reads, std::vector<std::string>(8, "empty"));
}

TEST(Level, TheReenteringColumnIsReadAfreshByTypeName) {
    FakeTiles files;
    Level level(2, 4, files.loader());
    level.insertTile(tileOf(SLOPE_GRADUAL_0, 7), 0, 0);
    level.insertTile(tileOf(CLIFF_STEEP_270, 9), 1, 0);
    level.grid[0][0].blocks.clear();  // the copy leaving is not the one that comes back
    files.reads->clear();
    EXPECT_EQ(level.scroll(-64, 0), 180);
    // Reads go row by row, each by the leaving tile's type name, while graphicIndex is kept from
    // the leaving tile.
    EXPECT_EQ(*files.reads, (std::vector<std::string>{"slope_gradual_0", "cliff_steep_270"}));
    EXPECT_EQ(level.grid[0][3].type, SLOPE_GRADUAL_0);
    EXPECT_EQ(level.grid[0][3].graphicIndex, 7);
    EXPECT_EQ(level.grid[0][3].blocks.size(), 1u);
    EXPECT_EQ(level.grid[1][3].type, CLIFF_STEEP_270);
    EXPECT_EQ(level.grid[1][3].graphicIndex, 9);
    EXPECT_EQ(level.grid[1][3].box, (Rect{192, 64, 64, 64}));
}

TEST(Level, SixtyFourShiftsBringEveryColumnBack) {
    FakeTiles files;
    Level level(8, 64, files.loader());
    fillByColumn(level);
    int shifts = 0;
    // 512 steps of 8 pixels are 4096 pixels, 64 tiles: one shift every eighth call, once round all
    // 64 columns.
    for (int i = 0; i < 512; ++i) {
        shifts += level.scroll(-8, 0) == 180 ? 1 : 0;
    }
    EXPECT_EQ(shifts, 64);
    for (int32_t r = 0; r < 8; ++r) {
        for (int32_t c = 0; c < 64; ++c) {
            EXPECT_EQ(level.grid[r][c].type, c % kTileTypeCount);
            EXPECT_EQ(level.grid[r][c].graphicIndex, c);
        }
    }
    expectCellsAt(level, 0, 0);
}

TEST(Level, ScrollingRightBringsTheLastColumnInAtTheLeft) {
    FakeTiles files;
    Level level(8, 64, files.loader());
    fillByColumn(level);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(level.scroll(8, 0), Level::kNoShift);
    }
    // The eighth step right reaches +64 and shifts the other way, bringing the last column in at
    // grid column 0.
    EXPECT_EQ(level.scroll(8, 0), 0);
    EXPECT_EQ(level.scrollX, 0);
    for (int32_t r = 0; r < 8; ++r) {
        EXPECT_EQ(level.grid[r][0].type, 63 % kTileTypeCount);
        EXPECT_EQ(level.grid[r][0].graphicIndex, 63);
        EXPECT_EQ(level.grid[r][0].box.x, 0);
        EXPECT_EQ(level.grid[r][1].graphicIndex, 0);
    }
    expectCellsAt(level, 0, 0);
}

TEST(Level, OneShiftPerCallWorksOffLargeScrolls) {
    struct Step {
        int32_t x, y;
        int32_t result;
        int32_t scrollX, scrollY;
    };
    // Each step gives the scroll passed, the result expected and the scrollX and scrollY left
    // after it. With -200, one shift per call leaves -136, then -72, then -8, under a tile, so the
    // fourth call returns -1; (-64, -64) shifts columns first and rows on the next call; (0, 70)
    // shifts down and keeps 6.
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"a scroll of over three tiles",
         {{-200, 0, 180, -136, 0}, {0, 0, 180, -72, 0}, {0, 0, 180, -8, 0}, {0, 0, -1, -8, 0}}},
        {"columns before rows", {{-64, -64, 180, 0, -64}, {0, 0, 90, 0, 0}, {0, 0, -1, 0, 0}}},
        {"rows down", {{0, 70, 270, 0, 6}, {0, -6, -1, 0, 0}}},
        {"right then left", {{64, 0, 0, 0, 0}, {-64, 0, 180, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTiles files;
        Level level(3, 5, files.loader());
        for (const Step& s : c.steps) {
            EXPECT_EQ(level.scroll(s.x, s.y), s.result);
            EXPECT_EQ(level.scrollX, s.scrollX);
            EXPECT_EQ(level.scrollY, s.scrollY);
        }
    }
}

TEST(Level, RowShiftsMoveRowsAndKeepTheEdgeRow) {
    FakeTiles files;
    Level level(3, 2, files.loader());
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 2; ++c) {
            level.insertTile(tileOf(static_cast<TileType>(1 + r), 10 * r + c), r, c);
        }
    }
    files.reads->clear();
    // Scrolling up a tile returns 90 and grid row r takes row r + 1's tiles.
    EXPECT_EQ(level.scroll(0, -64), 90);
    EXPECT_TRUE(files.reads->empty());  // nothing is loaded for rows
    EXPECT_EQ(level.grid[0][1].graphicIndex, 11);
    EXPECT_EQ(level.grid[1][1].graphicIndex, 21);
    // The bottom row has nothing below it, so it keeps its own tiles, now the same as row 1's.
    EXPECT_EQ(level.grid[2][1].graphicIndex, 21);
    // Every tile moved up a row's height; the bottom row's own tiles lie where row 1 lies.
    EXPECT_EQ(level.grid[0][0].box.y, 0);
    EXPECT_EQ(level.grid[2][0].box.y, 64);

    // Down is 270: row r takes row r - 1's tiles and the top row keeps its own.
    EXPECT_EQ(level.scroll(0, 64), 270);
    EXPECT_EQ(level.grid[0][0].graphicIndex, 10);  // the top row keeps its own
    EXPECT_EQ(level.grid[1][0].graphicIndex, 10);
    EXPECT_EQ(level.grid[2][0].graphicIndex, 20);
}

TEST(Level, RefillingMidScrollShiftsAfterTheRemainingDistance) {
    FakeTiles files;
    Level level(8, 64, files.loader());
    for (int i = 0; i < 3; ++i) {
        level.scroll(-8, 0);
    }
    EXPECT_EQ(level.scrollX, -24);
    // Refilled at -24 with tiles at their unscrolled cells, the new tiles sit 24 pixels behind the
    // scroll.
    fillByColumn(level);  // placed at their unscrolled cells
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(level.scroll(-8, 0), Level::kNoShift);
    }
    // The shift comes when scrollX reaches -64, after five more steps, though the new tiles have
    // moved only 40 pixels.
    EXPECT_EQ(level.scroll(-8, 0), 180);
    EXPECT_EQ(level.scrollX, 0);
    // Old column 1, at 64 and moved -40, lies at 24 after the shift; the shift does not put it
    // back at its cell.
    EXPECT_EQ(level.grid[0][0].box.x, 24);  // the new first column
    EXPECT_EQ(level.grid[0][63].box.x, 4032);
    // Old column 63 lies at 4032 - 40 = 3992, while the reloaded column is placed at its cell,
    // 4032.
    EXPECT_EQ(level.grid[0][62].box.x, 3992);  // overlapped by the column that came in
}

TEST(Level, ATileOfSizeZeroInTheCornerShiftsOnEveryCall) {
    FakeTiles files;
    // Every loaded tile, the corner's included, is zero pixels wide.
    files.emptySize = 0;
    Level level(2, 3, files.loader());
    for (int i = 0; i < 4; ++i) {
        // With a zero-wide corner tile, even a scroll of nothing shifts left on each call.
        EXPECT_EQ(level.scroll(0, 0), 180);
    }
    EXPECT_EQ(level.scroll(5, 0), 0);  // 5 >= 0 shifts the other way
}

}  // namespace

// However the level has scrolled, grid column c holds the level's own column firstColumn + c,
// counted round the grid; row shifts leave it alone.
TEST(Level, FirstColumnNamesTheOwnColumnAtTheLeftEdge) {
    // Each case scrolls a fresh 3 by 10 grid and gives the firstColumn expected modulo 10: twelve
    // left shifts give 2, one right gives 10 - 1 = 9, one left then three right give 1 - 3 + 10 =
    // 8.
    struct Case {
        const char* how;
        std::vector<std::pair<int32_t, int32_t>> scrolls;  // (x, y) per call
        int32_t firstColumn;
    };
    const Case cases[] = {
        {"not scrolled", {}, 0},
        {"part of a tile", {{-8, 0}, {-8, 0}, {-40, 0}}, 0},
        {"three tiles left", {{-64, 0}, {-64, 0}, {-32, 0}, {-32, 0}}, 3},
        {"round the grid and two more", std::vector<std::pair<int32_t, int32_t>>(12, {-64, 0}), 2},
        {"one tile right", {{64, 0}}, 9},
        {"left, then back right past the start", {{-64, 0}, {64, 0}, {64, 0}, {64, 0}}, 8},
        {"rows", {{0, -64}, {0, 64}, {-64, -64}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        FakeTiles files;
        Level level(3, 10, files.loader());
        fillByColumn(level);
        for (const auto& [x, y] : c.scrolls) {
            level.scroll(x, y);
        }
        // In the rows case the row shifts leave firstColumn at the 1 its single column shift gave.
        EXPECT_EQ(level.firstColumn, c.firstColumn);
        for (int32_t column = 0; column < 10; ++column) {
            // fillByColumn typed column c as c % kTileTypeCount, so the type names the column a
            // tile came from.
            EXPECT_EQ(level.grid[0][column].type, (c.firstColumn + column) % 10) << column;
        }
    }
}
