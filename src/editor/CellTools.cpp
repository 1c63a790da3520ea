/*
 * Changes cells of the editor's level and records each change. Every tool that changes a cell goes
 * through `putTile`, which notes the cell's type and picture before and after under the level's
 * own column. `restore` puts recorded content back without recording it. `placeInCell` positions a
 * tile in the unscrolled grid; `place` inserts it and, when scrolled, moves it by the level's
 * scroll.
 */
#include "editor/CellTools.h"

#include <cstddef>


namespace editor {

namespace {

CellContent contentOf(const Tile& tile) {
    // A cell's content is only its tile type and picture index, the pair the history keeps.
    return CellContent{tile.type, tile.graphicIndex};
}

// Puts the tile into the cell at its place: scrolled, in line with the scrolled cells.
void place(const CellWork& work, Cell cell, const Tile& tile) {
    Level& level = work.level;
    level.insertTile(tile, cell.row, cell.column);
    if (work.scrolled) {
        // The level puts a tile at its cell's place before any scrolling; its neighbours have
        // moved on since, part way into the next cell.
        tileAt(level, cell).translate(level.scrollX, level.scrollY);
    }
}

}  // namespace

Tile& tileAt(Level& level, Cell cell) {
    return level.grid[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
}

const Tile& tileAt(const Level& level, Cell cell) {
    return level.grid[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
}

bool hasCells(const Level& level) {
    return !level.grid.empty() && !level.grid.front().empty();
}

void placeInCell(Tile& tile, Cell cell) {
    tile.setX(kCellSize * cell.column);
    tile.setY(kCellSize * cell.row);
    tile.showCurrentFrames();
}

void putTile(const CellWork& work, Cell cell, const Tile& tile) {
    Level& level = work.level;
    const CellContent before = contentOf(tileAt(level, cell));
    place(work, cell, tile);
    // The history keeps the own column, and restore maps it back through gridColumn, so an undone
    // change returns to the same cell of the level.
    work.history.record(cell.row, level.ownColumn(cell.column), before,
                        contentOf(tileAt(level, cell)));
}

void restore(const CellWork& work, int32_t row, int32_t ownColumn, CellContent content) {
    const Cell cell{row, work.level.gridColumn(ownColumn)};
    // A recorded cell that no longer lies inside the level is skipped.
    if (!work.level.contains(cell.row, cell.column)) {
        return;
    }
    // The tile is read anew from its type's file and then given the recorded picture index.
    Tile tile = work.tiles.getTile(tileTypeName(content.type));
    tile.setGraphicIndex(content.image);
    placeInCell(tile, cell);
    place(work, cell, tile);
}

Tile freshTile(const CellWork& work, const Tile& source, const char* name,
               const TileImages& images) {
    Tile tile = work.tiles.getTile(name);
    tile.setGraphicIndex(source.graphicIndex);
    images(tile, tile.getPath(), work.level);
    return tile;
}

void copyCell(const CellWork& work, Cell cell, const TileImages& images, Tile& brush) {
    const Tile& source = tileAt(work.level, cell);
    brush = freshTile(work, source, source.getPath(), images);
}

void paintOrErase(const CellWork& work, Cell cell, bool erase, Tile& brush) {
    if (erase) {
        putTile(work, cell, work.tiles.getTile("empty"));
        return;
    }
    placeInCell(brush, cell);
    putTile(work, cell, brush);
}

void dropHeldTile(const CellWork& work, Cell cell, Tile& held) {
    // Nothing happens when nothing is held or the cell is taken. After a drop the held tile
    // becomes the empty tile, so it drops only once.
    if (held.type == EMPTY || tileAt(work.level, cell).type != EMPTY) {
        return;
    }
    placeInCell(held, cell);
    putTile(work, cell, held);
    held = work.tiles.getTile("empty");
}

void pickUp(const CellWork& work, Cell cell, const TileImages& images, Tile& held) {
    const Tile& source = tileAt(work.level, cell);
    held = freshTile(work, source, source.getPath(), images);
    // The held copy is made before the cell is emptied, because source refers into the grid and
    // putTile overwrites that very cell.
    putTile(work, cell, work.tiles.getTile("empty"));
}

void fillRectangle(const CellWork& work, const CellSpan& span, bool erase, Tile& brush) {
    // The empty tile is read once for the whole rectangle, but each cell is recorded on its own:
    // rows 2 to 4 with width 2 record six changes.
    const Tile empty = work.tiles.getTile("empty");
    for (int32_t row = span.top; row <= span.bottom; ++row) {
        for (int32_t i = 0; i < span.width; ++i) {
            const Cell target{row, work.level.gridColumn(span.left + i)};
            if (erase) {
                putTile(work, target, empty);
            } else {
                placeInCell(brush, target);
                putTile(work, target, brush);
            }
        }
    }
}

CellBlock copyBlock(const Level& level, const CellSpan& span) {
    CellBlock block;
    // Both row bounds are inclusive, so top 2 and bottom 4 give 3 rows.
    block.rows = span.bottom - span.top + 1;
    block.columns = span.width;
    for (int32_t row = span.top; row <= span.bottom; ++row) {
        for (int32_t i = 0; i < span.width; ++i) {
            block.tiles.push_back(tileAt(level, Cell{row, level.gridColumn(span.left + i)}));
        }
    }
    return block;
}

void emptySpan(const CellWork& work, const CellSpan& span) {
    const Tile empty = work.tiles.getTile("empty");
    for (int32_t row = span.top; row <= span.bottom; ++row) {
        for (int32_t i = 0; i < span.width; ++i) {
            putTile(work, Cell{row, work.level.gridColumn(span.left + i)}, empty);
        }
    }
}

void pasteBlock(const CellWork& work, const CellBlock& block, int32_t row, int32_t ownColumn) {
    for (int32_t r = 0; r < block.rows && row + r < work.level.getRows(); ++r) {
        // A block wider than the level is cut to the level's number of columns.
        for (int32_t c = 0; c < block.columns && c < work.level.getColumns(); ++c) {
            const Cell target{row + r, work.level.gridColumn(ownColumn + c)};
            // Copied, because placeInCell moves the tile, and the block must stay as it was for
            // the next paste.
            Tile tile = block.at(r, c);
            placeInCell(tile, target);
            putTile(work, target, tile);
        }
    }
}

}  // namespace editor
