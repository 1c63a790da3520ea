#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "editor/EditHistory.h"
#include "editor/EditorRules.h"
#include "input/MouseAndKeyboard.h"
#include "readers/LevelWriter.h"
#include "readers/TileReader.h"
#include "render/Graphics.h"
#include "world/Level.h"
#include "world/Tile.h"

// The live tile editor: the mouse paints, erases, copies and moves the tiles of the level in
// memory while the game runs, and comma and period choose the brush. Ctrl+Z takes the last
// mouse stroke back and Ctrl+Y does it again; Ctrl+S saves the level to its file, which the
// next round reads. Nothing is written to disk unless Ctrl+S is pressed.
class TileEditor {
public:
    static constexpr uint32_t kCycleSleepMs = 100;  // before every step of the brush
    static constexpr uint32_t kMessageMs = 2000;    // how long a message stays in the window

    TileReader tileReader;
    Tile brush;         // what painting puts into a cell
    Tile heldTile;      // the tile picked up with the right button; EMPTY when nothing is held
    Tile brushPreview;  // the brush as shown in the top-left corner, refreshed on copy or cycle

    std::string levelName;  // the level that Ctrl+S saves, to levelFileToSave(levelName)
    LevelWriter writer;
    editor::EditHistory history;
    // The clock that times the window's messages; tests put their own in its place.
    std::function<Uint32()> clock = SDL_GetTicks;

    // The three tiles start as the "empty" tile, read in this order.
    explicit TileEditor(std::string levelName = "level_0");

    // The cell under the pointer, always one of the level's cells.
    static editor::Cell cellUnder(const MouseAndKeyboard& keys, const Level& level);

    // One frame's editing on the cell under the pointer, in order: copy (middle button), paint
    // or, with Ctrl, erase (left button), drop a held tile into an empty cell, pick up (right
    // button), then one step of the brush when comma or period is down, after a pause. Then,
    // once the buttons are all up, the stroke's changes become one step of the history; last
    // Ctrl+S, Ctrl+Z or Ctrl+Y, once for each press of S, Z or Y while Ctrl is down.
    void act(const MouseAndKeyboard& keys, Level& level, Graphics& graphics,
             const std::function<void(Uint32)>& sleep);

    // A new round has read the level again: the history of the last one is forgotten.
    void beginRound();

    // Writes the level as it stands to its file (the player's own folder, made when missing,
    // when the game runs on installed data), keeping the file as it was before the run's first
    // save as <file>.bak, and says how that went on standard output and in the window. Refused
    // while a tile is held, which would otherwise be missing from the file.
    void save(const Level& level);

    // Puts back the cells of the last step, or of the step undone last; while a tile is held,
    // or when there is no such step, only says so in the window.
    void undo(Level& level);
    void redo(Level& level);

    // Queues the brush's name, the round's seconds and, one glyph above the pointer, the name
    // of the tile under it, on font 1; below the seconds, the latest message for as long as it
    // lasts.
    void queueText(const MouseAndKeyboard& keys, const Level& level, Graphics& graphics,
                   int32_t seconds) const;

    // The message in the window, empty when none shows.
    std::string shownMessage() const;

    // Drawn before the level, so that rock covers it where it is opaque.
    void outlineCellUnderMouse(const MouseAndKeyboard& keys, const Level& level,
                               Graphics& graphics) const;

    // Drawn last before the flip: the brush where its tile file places it, and cell (0, 0)'s
    // outline around it.
    void drawPreview(Graphics& graphics);

private:
    // Puts the tile into the cell and records the change in the open step of the history.
    void putTile(Level& level, editor::Cell cell, const Tile& tile);

    // Gives a changed cell of the history its content again.
    void restore(Level& level, int32_t row, int32_t ownColumn, editor::CellContent content);
    // Undo (`back`) or redo: puts the cells of the step back as they were before or after it.
    void replay(Level& level, bool back);

    void keyCommands(const MouseAndKeyboard& keys, Level& level);

    // Shows the text in the window for kMessageMs, and also writes it on its own line to
    // standard output when `onConsole` is set.
    void say(const std::string& text, bool onConsole);

    // A fresh copy of the named tile from its file, its picture taken from `source` and then
    // from the level's tiles of its type (or loaded) through the graphics context.
    Tile freshTile(const Tile& source, const char* name, Level& level, Graphics& graphics);

    void copyCell(Level& level, editor::Cell cell, Graphics& graphics);
    void paintOrErase(const MouseAndKeyboard& keys, Level& level, editor::Cell cell);
    void dropHeldTile(Level& level, editor::Cell cell);
    void pickUp(Level& level, editor::Cell cell, Graphics& graphics);
    void cycleBrush(const MouseAndKeyboard& keys, Level& level, editor::Cell cell,
                    Graphics& graphics, const std::function<void(Uint32)>& sleep);

    // S, Z and Y as the last frame saw them: a command fires once when its key goes down.
    bool sWasDown_ = false;
    bool zWasDown_ = false;
    bool yWasDown_ = false;

    std::string message_;
    Uint32 messageShownAt_ = 0;
};
