/*
 * Converts between the Cave's grid of tile types and a Level the pilot can fly, packs a column's
 * edge rock into bits, finds the first seam that doesn't join and writes the level file's text.
 * caveOf reads through gridColumn, so a scrolled level gives the same cave as an unscrolled one.
 */
#include "generator/Cave.h"

#include "generator/TileShapes.h"

namespace generator {

namespace {

template <typename EdgeOf>
uint32_t edgeRock(const Cave& cave, int32_t column, EdgeOf edgeOf) {
    uint32_t rock = 0;
    for (int32_t row = 0; row < kRows; ++row) {
        // Each row's edge value is shifted to bit 2·row, the first of its two half rows: row 3
        // starts at bit 6.
        rock |= static_cast<uint32_t>(edgeOf(cave.at(row, column))) << (2 * row);
    }
    return rock;
}

Tile plainTile(const std::string& name) {
    TileType type = EMPTY;
    tileTypeFromName(name, type);
    return Tile(0, 0, playfield::kTileSize, type);
}

}  // namespace

bool Cave::columnEmpty(int32_t column) const {
    for (int32_t row = 0; row < kRows; ++row) {
        if (at(row, column) != EMPTY) {
            return false;
        }
    }
    return true;
}

uint32_t leftRock(const Cave& cave, int32_t column) {
    return edgeRock(cave, column, leftEdge);
}

uint32_t rightRock(const Cave& cave, int32_t column) {
    return edgeRock(cave, column, rightEdge);
}

Misjoin firstMisjoin(const Cave& cave) {
    for (int32_t column = 0; column < kColumns; ++column) {
        // The modulo pairs column 63 with column 0, the seam where the level repeats.
        const int32_t next = (column + 1) % kColumns;
        for (int32_t row = 0; row < kRows; ++row) {
            if (rightEdge(cave.at(row, column)) != leftEdge(cave.at(row, next))) {
                return {row, column};
            }
        }
    }
    return {};
}

std::string caveText(const Cave& cave) {
    std::string text;
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            text += column == 0 ? "" : " ";
            text += tileTypeName(cave.at(row, column));
        }
        text += '\n';
    }
    return text;
}

Cave caveOf(const Level& level) {
    Cave cave;
    // Both bounds are kept, so a smaller level leaves the rest of the cave EMPTY and a larger one
    // is cut to kRows by kColumns.
    for (int32_t row = 0; row < kRows && row < level.getRows(); ++row) {
        for (int32_t column = 0; column < kColumns && column < level.getColumns(); ++column) {
            const Tile& tile =
                level.grid[static_cast<size_t>(row)][static_cast<size_t>(level.gridColumn(column))];
            cave.set(row, column, tile.type);
        }
    }
    return cave;
}

Level levelOf(const Cave& cave) {
    // plainTile is also handed to the level as its way of making tiles by name. Each cell is then
    // replaced by a plain tile made from its type's name.
    Level level(kRows, kColumns, plainTile);
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            level.insertTile(plainTile(tileTypeName(cave.at(row, column))), row, column);
        }
    }
    return level;
}

}  // namespace generator
