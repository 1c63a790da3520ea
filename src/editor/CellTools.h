#pragma once

#include <cstdint>

#include "editor/EditHistory.h"
#include "editor/EditorRules.h"
#include "editor/RectangleSelection.h"
#include "readers/TileReader.h"
#include "world/Level.h"
#include "world/Tile.h"

class Graphics;

// The editor's cell tools: paint, erase, copy, pick up and drop, the rectangle, the brush taken
// from a tile file; every change of a cell recorded in the edit history.
namespace editor {

// What the tools work on: the level, the tile files, the history that records every change,
// and whether the cells stand scrolled with the round (the studio's way), so that a tile put
// in lines up with its neighbours.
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

// A fresh copy of the named tile from its file, its picture taken from `source` and then from
// the level's tiles of its type (or loaded) through the graphics context.
Tile freshTile(const CellWork& work, const Tile& source, const char* name, Graphics& graphics);

// The middle button: the cell's tile becomes the brush; says so with the cell's row and column
// (in the studio below its messages, with the level's own column).
void copyCell(const CellWork& work, Cell cell, Graphics& graphics, Tile& brush);

// The left button: the brush into the cell, or with Ctrl (`erase`) the empty tile.
void paintOrErase(const CellWork& work, Cell cell, bool erase, Tile& brush);

// A held tile drops into an empty cell.
void dropHeldTile(const CellWork& work, Cell cell, Tile& held);

// The right button: the cell's tile is held, the cell left empty.
void pickUp(const CellWork& work, Cell cell, Graphics& graphics, Tile& held);

// The rectangle let go: its cells filled with the brush, or emptied (`erase`).
void fillRectangle(const CellWork& work, const CellSpan& span, bool erase, Tile& brush);

}  // namespace editor
