#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "world/Tile.h"
#include "world/Wrapping.h"

// Loads a fresh tile by its type's name; the level reads the "empty" tile through it when it
// is built, and the tiles of every column that re-enters while it scrolls.
using TileLoader = std::function<Tile(const std::string& name)>;

// Gives a tile just read for a cell its picture, before the tile goes into the level. The game
// registers it with the graphics context; the level checker, which opens no window, gives it
// the picture slot the game would, without loading pictures.
class Level;
using TileImages = std::function<void(Tile& tile, const std::string& name, Level& level)>;

// The playing field: rows by columns cells, each holding its own tile whose box is the cell's
// rectangle on the screen. Scrolling moves every tile and, whenever a whole tile's length has
// been covered, rotates the columns by one so that the level repeats endlessly.
class Level {
public:
    static constexpr int32_t kNoShift = -1;

    std::vector<std::vector<Tile>> grid;  // grid[row][column]; row 0 at the top
    TileLoader reader;
    int32_t scrollX = 0;  // horizontal scroll since the last column shift
    int32_t scrollY = 0;  // vertical scroll since the last row shift
    int32_t columns = 0;
    int32_t rows = 0;
    // The column of the level's own order that now stands in grid column 0: a shift of the
    // columns to the left moves it on by one, a shift to the right back by one. Whoever fills
    // every cell in that order sets it back to 0. Row shifts are not followed.
    int32_t firstColumn = 0;

    // Fills every cell with a copy of the tile named "empty". Counts below 0 count as 0.
    Level(int32_t rows, int32_t columns, TileLoader reader);

    // Places a copy of the tile at the cell's unscrolled position and stores it there. A cell
    // outside the grid is left alone.
    void insertTile(Tile tile, int32_t row, int32_t column);

    int32_t getRows() const { return rows; }
    int32_t getColumns() const { return columns; }
    bool contains(int32_t row, int32_t column) const {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }

    // The grid's columns are the level's own, rotated left by `firstColumn` while it scrolls:
    // the level's own column that stands in grid column `gridColumn`, and the grid column where
    // its own column `ownColumn` stands, both counted round the level.
    int32_t ownColumn(int32_t gridColumn) const {
        return wrapIndex(int64_t{gridColumn} + firstColumn, columns);
    }
    int32_t gridColumn(int32_t ownColumn) const {
        return wrapIndex(int64_t{ownColumn} - firstColumn, columns);
    }

    // Moves the level by (x, y) pixels. Returns the side whose column or row was shifted in:
    // 180 when the columns moved left, 0 right, 90 up, 270 down, or kNoShift.
    int32_t scroll(int32_t x, int32_t y);

private:
    void shiftColumnsLeft();
    void shiftColumnsRight();
    void shiftRowsUp();
    void shiftRowsDown();
};
