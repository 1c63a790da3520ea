#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "editor/CellTools.h"
#include "editor/EditHistory.h"
#include "editor/EditorRules.h"
#include "editor/Document.h"
#include "editor/LevelView.h"
#include "editor/Messages.h"
#include "editor/Pointer.h"
#include "editor/RectangleSelection.h"
#include "editor/PalettePick.h"
#include "editor/RectangleTool.h"
#include "editor/RegionTool.h"
#include "input/Actions.h"
#include "readers/LevelFiles.h"
#include "readers/LevelWriter.h"
#include "readers/TileReader.h"
#include "world/At.h"
#include "world/Level.h"
#include "world/Tile.h"

class Canvas;

// The live tile editor: the mouse paints, erases, copies and moves the tiles of the level in
// memory while the game runs, and comma and period choose the brush. Ctrl+Z takes the last
// mouse stroke back and Ctrl+Y does it again; Ctrl+S saves the level to its file, which the
// next round reads. Nothing is written to disk unless Ctrl+S is pressed.
//
// The screen that holds it says where it shows the cells (editor::Cells: as the grid stores
// them, or as drawn, scrolled with the round or standing in the edit view), and its table of
// keys what the keys and buttons ask for: the studio's binds Shift with the left button to drag
// a rectangle and Shift with the right button a region, which Ctrl+C copies, Ctrl+X cuts and
// Ctrl+V pastes at the pointer's cell; P to open the palette under the pointer in the edit view
// (a pick closes it) and M the map; Ctrl+R to revert to the file; and it takes a click quicker
// than a frame and repeats comma and period as it says.
//
// Its jobs have rooms of their own: the pointer, its buttons and key presses (Pointer.h), the
// cell tools (CellTools.h), the studio's tools (RectangleTool.h, RegionTool.h, PalettePick.h),
// the level's document (Document.h: its file, history and stamp), the window's messages
// (Messages.h); Overlay.cpp draws its text and marks. The editor keeps a frame's editing, act(),
// and the replay of its history, undo() and redo().
class TileEditor {
public:
    // Before every step of the brush where comma and period step every frame they are held (the
    // game); where they repeat (the studio), a step a press and held, repeats without a pause.
    static constexpr uint32_t kCycleSleepMs = 100;
    static constexpr uint32_t kMessageMs = editor::Messages::kMessageMs;

    TileReader tileReader;
    Tile brush;         // what painting puts into a cell
    Tile heldTile;      // the tile picked up with the right button; EMPTY when nothing is held
    Tile brushPreview;  // the brush as shown in the top-left corner, refreshed on copy or cycle

    // The level's name and file, the history of its edits and their stamp.
    editor::Document document;
    // The clock that times the window's messages and the repeat of comma and period; tests put
    // their own in its place.
    std::function<uint32_t()> clock;

    editor::LevelView view;     // the studio's edit view; the studio shows and hides it
    editor::PalettePick palette;  // P, in the edit view
    bool mapShown = false;  // M's choice, in the edit view; the map and the palette take turns
    editor::RectangleTool rectangle;  // Shift with the left button
    // The region Shift with the right button drags and its clipboard: Ctrl+C, Ctrl+X, Ctrl+V.
    editor::RegionTool clipboard;

    // The three tiles start as the "empty" tile, read in this order. `clock` gives the
    // milliseconds the messages and the keys' repeats are timed on.
    TileEditor(std::string levelName, std::function<uint32_t()> clock);

    // The cell under the pointer, always one of the level's cells.
    static editor::Cell cellUnder(const input::Mouse& mouse, const Level& level);

    // The cell the editor works on for the window's (x, y), where this frame's cells stand.
    editor::Cell cellAt(const Level& level, int32_t x, int32_t y) const;

    // One frame's editing on the cell under the pointer, the cells standing as `cells` says, in
    // order: copy (middle button), paint or, with Ctrl, erase (left button), drop a held tile
    // into an empty cell, pick up (right button), then one step of the brush when comma or
    // period is down, after a pause (where they repeat, one a press and the key's repeats,
    // without a pause). Then, once the buttons are all up, the stroke's changes become one step
    // of the history; last Ctrl+S, Ctrl+Z or Ctrl+Y, once for each press of S, Z or Y while Ctrl
    // is down. Tiles taken from their files get their pictures through `images`.
    void act(const input::Actions& actions, Level& level, const editor::Cells& cells,
             const TileImages& images, const std::function<void(uint32_t)>& sleep);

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
    // that Ctrl+Z takes back; the file's tiles get their pictures through `images`.
    void revert(Level& level, const TileImages& images);

    // Puts every cell of `wanted` (its own column 0 first, nothing scrolled) into the level where
    // its tile differs, as one step that Ctrl+Z takes back. True when a cell changed.
    bool takeCells(Level& level, const Level& wanted);

    // Puts back the cells of the last step, or of the step undone last; while a tile is held,
    // or when there is no such step, only says so in the window.
    void undo(Level& level);
    void redo(Level& level);

    // Queues the brush's name, the round's seconds and, one glyph above the pointer, the name
    // of the tile under it, on font 1; the cell a copy came from in this frame, on font 0; below
    // the seconds, the latest message for as long as it lasts.
    void queueText(const input::Actions& actions, const Level& level, Canvas& canvas,
                   int32_t seconds) const;

    // The studio's text: the brush and the seconds as the game queues them, then its corner
    // (the level's name and unsaved mark, the cell under the pointer with the level's own
    // column), above the pointer the name of what a click takes, its place in the level and
    // what Tab does there, the cell a copy came from, and its messages below its corner.
    void queueStudioText(const Level& level, Canvas& canvas, int32_t seconds) const;

    // The message in the window, empty when none shows.
    std::string shownMessage() const;

    // Shows the text in the window for kMessageMs, and also writes it on its own line to
    // standard output when `onConsole` is set.
    void say(const std::string& text, bool onConsole);

    // Drawn before the level, so that rock covers it where it is opaque (the studio marks the
    // cell its own way, after the level).
    void outlineCellUnderMouse(const input::Actions& actions, const Level& level,
                               Canvas& canvas) const;

    // Drawn last before the flip: the brush where its tile file places it, and cell (0, 0)'s
    // outline around it.
    void drawPreview(Canvas& canvas);
    // The studio's tray under the preview, drawn just before it: a dark cell, so that a square
    // or a slope shows against the rock, and the brush shown as soon as it is chosen, not at
    // its first step.
    void drawBrushTray(Canvas& canvas);

    // The studio's marks over the level, drawn after it: the rectangle being dragged, the
    // region, the outline of the cell under the pointer and, over it, the brush or the tile
    // carried as a see-through ghost (a red cross where the left button would erase), or from a
    // copy or a cut until the paste the copied block where Ctrl+V would put it; then the palette.
    void drawStudioMarks(const Level& level, Canvas& canvas);

    // Whether the palette is on the screen.
    bool paletteOpen() const { return view.shown && palette.shown; }
    // Whether the map is on the screen, and whether (x, y) is on it.
    bool mapOpen() const { return view.shown && mapShown; }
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

    // Undo (`back`) or redo: puts the cells of the step back as they were before or after it.
    void replay(Level& level, bool back);

    // The cell tools for this frame's buttons on the cell, or the palette's swatch.
    void useTools(Level& level, editor::Cell cell, const TileImages& images);
    // Ctrl+S, Ctrl+Z, Ctrl+Y; where the table binds them, Ctrl+R, the region's copy, cut and
    // paste, and in the edit view P, M and the view's moves.
    void keyCommands(Level& level, const TileImages& images);
    // One step of the brush: back (comma) or forward (period).
    void stepBrush(Level& level, editor::Cell cell, const TileImages& images, bool back,
                   bool forward);
    void takeFromPalette(Level& level, const TileImages& images);
    void queueStudioCorner(const Level& level, Canvas& canvas) const;
    // The cell the studio draws under the window's (x, y) now: its marks follow the view and
    // the round's scroll as they stand when it draws.
    editor::Cell cellDrawnAt(const Level& level, int32_t x, int32_t y) const;
    // The brush's name and the round's seconds, which the game and the studio show alike.
    void queueBrushAndSeconds(Canvas& canvas, int32_t seconds) const;

    editor::Pointer pointer_;
    editor::Messages messages_;
    editor::Cells cells_;                     // where the cells stood for the last act()
    std::optional<editor::Cell> copiedFrom_;  // the cell the middle button copied this frame
    bool strokeOnPalette_ = false;  // the buttons went down over the palette or the map
};
