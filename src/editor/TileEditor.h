#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/CellTools.h"
#include "editor/EditHistory.h"
#include "editor/EditorRules.h"
#include "editor/LevelDocument.h"
#include "editor/LevelView.h"
#include "editor/Messages.h"
#include "editor/Pointer.h"
#include "editor/RectangleSelection.h"
#include "input/Actions.h"
#include "input/Clock.h"
#include "readers/LevelFiles.h"
#include "readers/LevelWriter.h"
#include "readers/TileReader.h"
#include "world/At.h"
#include "world/Level.h"
#include "world/Tile.h"

class Graphics;

// The live tile editor: the mouse paints, erases, copies and moves the tiles of the level in
// memory while the game runs, and comma and period choose the brush. Ctrl+Z takes the last
// mouse stroke back and Ctrl+Y does it again; Ctrl+S saves the level to its file, which the
// next round reads. Nothing is written to disk unless Ctrl+S is pressed.
//
// In the studio (`studio` set) the editor works on the cells as they are drawn, whether the
// round plays or the edit view shows the level standing still, and places tiles in line with
// the round's scrolling; a click quicker than a frame still counts; Shift with the left button
// drags a rectangle and Shift with the right button a region, which Ctrl+C copies, Ctrl+X cuts
// and Ctrl+V pastes at the pointer's cell; P opens the palette under the pointer in the edit
// view (a pick closes it) and M the map; Ctrl+R reverts to the file.
//
// Its jobs have rooms of their own: the pointer, its buttons and key presses (Pointer.h), the
// cell tools (CellTools.h), the level's file (LevelDocument.h), the window's messages
// (Messages.h); Overlay.cpp draws its text and marks. The editor keeps a frame's editing, act(),
// and the replay of its history, undo() and redo().
class TileEditor {
public:
    // Before every step of the brush, in the game; the studio steps once a press, and held,
    // repeats (editor::HeldKeySteps) without a pause.
    static constexpr uint32_t kCycleSleepMs = 100;
    static constexpr uint32_t kMessageMs = editor::Messages::kMessageMs;

    TileReader tileReader;
    Tile brush;         // what painting puts into a cell
    Tile heldTile;      // the tile picked up with the right button; EMPTY when nothing is held
    Tile brushPreview;  // the brush as shown in the top-left corner, refreshed on copy or cycle

    std::string levelName;  // the level that Ctrl+S saves, to levelFileToSave(levelName)
    LevelWriter writer;
    editor::EditHistory history;
    // The clock that times the window's messages and the studio's repeat of comma and period;
    // tests put their own in its place.
    std::function<uint32_t()> clock = millisecondsSinceStart;

    bool studio = false;
    editor::LevelView view;     // the studio's edit view; the game shows and hides it
    bool paletteShown = false;  // P's choice; the palette shows only in the edit view
    At paletteAt{0, 0};         // the palette's top-left corner, set where P opens it
    bool mapShown = false;      // M's choice, in the edit view; the map and the palette take turns
    int32_t paletteSlot = -1;   // the palette's picture in the sprite table
    editor::RectangleSelection selection;
    // The region Shift with the right button drags; once let go it stays chosen for Ctrl+C and
    // Ctrl+X, which copy its cells into `copied` for Ctrl+V.
    editor::RectangleSelection region;
    bool regionChosen = false;
    editor::CellBlock copied;
    // One more whenever an edit stroke that changed the level has ended: paint, erase, a tile
    // carried or dropped, a rectangle, undo, redo, revert. Whatever follows the level's edits
    // watches this count.
    uint64_t edits = 0;

    // The three tiles start as the "empty" tile, read in this order.
    explicit TileEditor(std::string levelName = kDefaultLevel);

    // The cell under the pointer, always one of the level's cells.
    static editor::Cell cellUnder(const input::Mouse& mouse, const Level& level);

    // The cell the editor works on for the window's (x, y): the game's cell under the
    // pointer, or in the studio the cell drawn there.
    editor::Cell cellAt(const Level& level, int32_t x, int32_t y) const;

    // One frame's editing on the cell under the pointer, in order: copy (middle button), paint
    // or, with Ctrl, erase (left button), drop a held tile into an empty cell, pick up (right
    // button), then one step of the brush when comma or period is down, after a pause (in the
    // studio, one a press and the key's repeats, without a pause). Then,
    // once the buttons are all up, the stroke's changes become one step of the history; last
    // Ctrl+S, Ctrl+Z or Ctrl+Y, once for each press of S, Z or Y while Ctrl is down.
    void act(const input::Actions& actions, Level& level, Graphics& graphics,
             const std::function<void(uint32_t)>& sleep);

    // A new round has read the level again: the history of the last one is forgotten.
    void beginRound();

    // The level has just been read from its file: it is what the file holds.
    void levelRead(const Level& level);

    // Whether the level differs from its file, as last read or saved. Worked out again only
    // after an edit, unless `now` asks for it while a stroke may still be under way.
    bool unsaved(const Level& level, bool now = false) const;

    // Writes the level as it stands to its file (the player's own folder, made when missing,
    // when the game runs on installed data), keeping the file as it was before the run's first
    // save as <file>.bak, and says how that went on standard output and in the window. Refused
    // while a tile is held, which would otherwise be missing from the file. True when the file
    // was written.
    bool save(const Level& level);

    // Reads the level's file again and puts every cell back as the file has it, as one step
    // that Ctrl+Z takes back.
    void revert(Level& level, Graphics& graphics);

    // Puts every cell of `wanted` (its own column 0 first, nothing scrolled) into the level where
    // its tile differs, as one step that Ctrl+Z takes back. True when a cell changed.
    bool takeCells(Level& level, const Level& wanted);

    // Puts back the cells of the last step, or of the step undone last; while a tile is held,
    // or when there is no such step, only says so in the window.
    void undo(Level& level);
    void redo(Level& level);

    // Queues the brush's name, the round's seconds and, one glyph above the pointer, the name
    // of the tile under it, on font 1; below the seconds, the latest message for as long as it
    // lasts.
    void queueText(const input::Actions& actions, const Level& level, Graphics& graphics,
                   int32_t seconds) const;

    // The message in the window, empty when none shows.
    std::string shownMessage() const;

    // Shows the text in the window for kMessageMs, and also writes it on its own line to
    // standard output when `onConsole` is set.
    void say(const std::string& text, bool onConsole);

    // Drawn before the level, so that rock covers it where it is opaque; not in the studio,
    // whose marks outline the cell after the level.
    void outlineCellUnderMouse(const input::Actions& actions, const Level& level,
                               Graphics& graphics) const;

    // Drawn last before the flip: the brush where its tile file places it, and cell (0, 0)'s
    // outline around it.
    void drawPreview(Graphics& graphics);

    // The studio's marks over the level, drawn after it: the rectangle being dragged, the
    // region, the outline of the cell under the pointer and, over it, the brush or the tile
    // carried as a see-through ghost (a red cross where the left button would erase), or from a
    // copy or a cut until the paste the copied block where Ctrl+V would put it; then the palette.
    void drawStudioMarks(const Level& level, Graphics& graphics);

    // Whether the palette is on the screen.
    bool paletteOpen() const { return studio && view.shown && paletteShown; }
    // Whether the map is on the screen, and whether (x, y) is on it.
    bool mapOpen() const { return studio && view.shown && mapShown; }
    bool onOpenMap(const Level& level, int32_t x, int32_t y) const;
    // Whether the pointer stands over a cell of the level, not over the palette or the map.
    bool overCells(const Level& level) const;

private:
    // What the cell tools work on in this level.
    editor::CellWork work(Level& level);

    // Runs the changes `edit` makes as one step of the history of their own, closing whatever
    // stroke is open first. True when a cell changed.
    bool asOneStep(const std::function<void(const editor::CellWork&)>& edit, Level& level);

    // Ctrl+C (`cut` false) and Ctrl+X: the region's cells copied, and with a cut emptied.
    void copyRegion(Level& level, bool cut);
    // Ctrl+V: the copied block at the pointer's cell.
    void pasteRegion(Level& level);
    void dragRegion(Level& level, editor::Cell cell);
    // Whether the copied block follows the pointer, and draws it there.
    bool pasteShown() const;
    void drawPastePreview(const Level& level, Graphics& graphics);

    // Undo (`back`) or redo: puts the cells of the step back as they were before or after it.
    void replay(Level& level, bool back);

    // The cell tools for this frame's buttons on the cell, or the palette's swatch.
    void useTools(Level& level, editor::Cell cell, Graphics& graphics);
    // Ctrl+S, Ctrl+Z, Ctrl+Y; in the studio Ctrl+R, P and the edit view's moves.
    void keyCommands(Level& level, Graphics& graphics);
    // One step of the brush: back (comma) or forward (period).
    void stepBrush(Level& level, editor::Cell cell, Graphics& graphics, bool back, bool forward);
    void takeFromPalette(Level& level, Graphics& graphics);
    void dragRectangle(Level& level, editor::Cell cell);
    void queueStudioText(const Level& level, Graphics& graphics) const;

    editor::Pointer pointer_;
    editor::Messages messages_;
    editor::LevelDocument document_;
    bool strokeOnPalette_ = false;  // the buttons went down over the palette or the map
    // Copied or cut, not pasted yet: the block follows the pointer.
    bool pastePending_ = false;
};
