#pragma once

#include <cstdint>
#include <vector>

#include "editor/EditHistory.h"
#include "editor/EditorRules.h"
#include "editor/RectangleSelection.h"
#include "readers/TileReader.h"
#include "world/Level.h"
#include "world/Tile.h"


// The editor's cell tools: paint, erase, copy, pick up and drop, the rectangle, the brush taken
// from a tile file; every change of a cell recorded in the edit history.
namespace editor {

// What the tools work on: the level, the tile files, the history that records every change,
// and whether the cells stand as drawn, scrolled with the round, so that a tile put in lines up
// with its neighbours.
struct CellWork {
    Level& level;
    TileReader& tiles;
    EditHistory& history;
    bool scrolled;
};

Tile& tileAt(Level& level, Cell cell);
const Tile& tileAt(const Level& level, Cell cell);

// The grid as it is stored; a level without cells has nothing to edit.
bool hasCells(const Level& level);

// Where a tile stands when it fills the cell, before the level places it there itself. It shows
// at once: a tile read from its file would show nothing in its first draw, and one painted
// anew in every frame while the button is held would never be seen.
void placeInCell(Tile& tile, Cell cell);

// Puts the tile into the cell and records the change in the open step of the history.
void putTile(const CellWork& work, Cell cell, const Tile& tile);

// Gives a changed cell of the history its content again, unrecorded (undo and redo).
void restore(const CellWork& work, int32_t row, int32_t ownColumn, CellContent content);

// A fresh copy of the named tile from its file, its picture taken from `source` and then, through
// `images`, from the level's tiles of its type (or loaded).
Tile freshTile(const CellWork& work, const Tile& source, const char* name,
               const TileImages& images);

// The middle button: the cell's tile becomes the brush.
// The editor's text says where it came from.
void copyCell(const CellWork& work, Cell cell, const TileImages& images, Tile& brush);

// The left button: the brush into the cell, or with Ctrl (`erase`) the empty tile.
void paintOrErase(const CellWork& work, Cell cell, bool erase, Tile& brush);

// A held tile drops into an empty cell.
void dropHeldTile(const CellWork& work, Cell cell, Tile& held);

// The right button: the cell's tile is held, the cell left empty.
void pickUp(const CellWork& work, Cell cell, const TileImages& images, Tile& held);

// The rectangle let go: its cells filled with the brush, or emptied (`erase`).
void fillRectangle(const CellWork& work, const CellSpan& span, bool erase, Tile& brush);

// A block of cells taken from the level (Ctrl+C, Ctrl+X): `rows` by `columns` tiles, row by row,
// each as its cell held it, empty cells included.
struct CellBlock {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<Tile> tiles;

    bool empty() const { return tiles.empty(); }
    const Tile& at(int32_t row, int32_t column) const {
        return tiles[static_cast<size_t>(row * columns + column)];
    }
};

// The span's cells as they stand.
CellBlock copyBlock(const Level& level, const CellSpan& span);

// Every cell of the span emptied (the cut's second half).
void emptySpan(const CellWork& work, const CellSpan& span);

// The block put into the level with its top-left cell at `row` and the own column `ownColumn`,
// every cell of it, empty ones too; its columns run on round the level, and rows below the
// level's last are left out.
void pasteBlock(const CellWork& work, const CellBlock& block, int32_t row, int32_t ownColumn);

}  // namespace editor
