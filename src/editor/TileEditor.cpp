/*
 * Runs the live editor's frame and its commands. act() stores where the cells stand and updates
 * the pointer. It then runs the mouse tools on the cell under the pointer and steps the brush,
 * closes the history step once every button is up, and last runs the key commands. Every edit
 * reaches the cell tools through work(), which hands them the level, the tile reader, the
 * document's history and whether the cells stand as drawn. Copy, cut, paste and revert go through
 * asOneStep, so each is one step of undo of its own. Undo, redo and save are refused while a tile
 * is carried.
 */
#include "editor/TileEditor.h"

#include <utility>

#include "editor/MapStrip.h"
#include "readers/LevelFiles.h"
#include "readers/Printable.h"

// The three tiles are read from tileReader, which the class declares before them, so it is built
// first; declaring it after them would have them read from a reader not yet built.
TileEditor::TileEditor(std::string levelName, std::function<uint32_t()> clock)
    : tileReader(),
      brush(tileReader.getTile("empty")),
      heldTile(tileReader.getTile("empty")),
      brushPreview(tileReader.getTile("empty")),
      document(std::move(levelName)),
      clock(std::move(clock)) {}

editor::Cell TileEditor::cellUnder(const input::Mouse& mouse, const Level& level) {
    const int32_t rows = static_cast<int32_t>(level.grid.size());
    // An empty grid gives zero columns without calling front() on an empty vector.
    const int32_t columns = rows > 0 ? static_cast<int32_t>(level.grid.front().size()) : 0;
    return editor::cellUnderMouse(mouse.x, mouse.y, rows, columns);
}

editor::Cell TileEditor::cellAt(const Level& level, int32_t x, int32_t y) const {
    // Goes by cells_ as the last act() stored it, so a caller between frames sees the cells where
    // that frame's tools saw them.
    return editor::cellAt(cells_, level, x, y);
}

editor::Cell TileEditor::cellDrawnAt(const Level& level, int32_t x, int32_t y) const {
    // Works the cells out from the view and the level as they stand now, not from cells_, so the
    // studio's marks follow a scroll made after act().
    return editor::cellAt(editor::drawnCells(view, level), level, x, y);
}

editor::CellWork TileEditor::work(Level& level) {
    // The last field tells the tools whether the cells stand as drawn (drawnAt set) or as the grid
    // stores them.
    return editor::CellWork{level, tileReader, document.history, cells_.drawnAt.has_value()};
}

void TileEditor::act(const input::Actions& actions, Level& level, const editor::Cells& cells,
                     const TileImages& images, const std::function<void(uint32_t)>& sleep) {
    // Stored first: cellAt() and work() read it for the rest of this frame; copiedFrom_ is cleared
    // so only a copy made in this frame is shown.
    cells_ = cells;
    copiedFrom_.reset();
    pointer_.update(actions, clock());
    // On a level with no cells the tools and the brush step are skipped, but the stroke's close
    // and the key commands below still run.
    if (editor::hasCells(level)) {
        const editor::Cell cell = cellAt(level, pointer_.x, pointer_.y);
        useTools(level, cell, images);
        const editor::Pointer::BrushStep step = pointer_.brushStep;
        // Where the keys step every frame held, this sleep of kCycleSleepMs (100 ms) paces the
        // brush to about ten steps a second.
        if (step.pauseFirst) {
            sleep(kCycleSleepMs);
        }
        if (step.back || step.forward) {
            stepBrush(level, cell, images, step.back, step.forward);
        }
    }
    pointer_.frameDone();
    // A stroke ends in the first frame without a button, after that frame's drop: a tile
    // carried with the right button lands as part of the stroke that picked it up. A tile that
    // drops later, with no button down, is a step of its own.
    if (!pointer_.held.any()) {
        strokeOnPalette_ = false;
        document.closeStep();
    }
    // Key commands run after the tools, so a save, undo or paste in this frame sees the cells this
    // frame's stroke left.
    keyCommands(level, images);
}

void TileEditor::useTools(Level& level, editor::Cell cell, const TileImages& images) {
    const editor::Buttons& held = pointer_.held;
    // A press over the palette takes a swatch and marks the stroke, so dragging on from there onto
    // the cells still paints nothing until every button is up.
    const bool overPalette = paletteOpen() && palette.covers(pointer_.x, pointer_.y);
    if (overPalette && pointer_.leftWentDown) {
        takeFromPalette(level, images);
        strokeOnPalette_ = true;
    }
    const bool overMap = onOpenMap(level, pointer_.x, pointer_.y);
    if (overMap && pointer_.leftWentDown) {
        // A click on the map: the view there, the clicked column in its middle.
        view.column = editor::viewColumnCentring(
            editor::mapColumnAt(level.getRows(), level.getColumns(), pointer_.x),
            level.getColumns());
        strokeOnPalette_ = true;
    }
    if (strokeOnPalette_ || overPalette || overMap) {
        // The palette and the map cover the cells below them while they are open, and a stroke
        // begun on either paints nothing.
        return;
    }
    if (pointer_.leftWentDown || pointer_.rightWentDown || held.middle) {
        // Any new press or a held middle button drops a selected region or a copy waiting to be
        // pasted.
        clipboard.putAway();  // the hand has gone on to other work
    }
    // Shift with the right button drags a region, with the left button a rectangle.
    if (clipboard.dragging() || (pointer_.rightWentDown && pointer_.shift)) {
        // Once a drag has begun it goes on each frame until the right button is up; the column is
        // the level's own, so the region stays put when the view scrolls.
        clipboard.drag(cell.row, level.ownColumn(cell.column), pointer_.rightDown);
        return;
    }
    if (rectangle.dragging() || (pointer_.leftWentDown && pointer_.shift)) {
        // Let go, the rectangle is filled, or erased with Ctrl, as one step.
        if (const std::optional<editor::CellSpan> span = rectangle.drag(
                cell.row, level.ownColumn(cell.column), pointer_.leftDown, level.getColumns())) {
            editor::fillRectangle(work(level), *span, pointer_.ctrl, brush);
        }
        return;
    }
    // Copy runs before paint, so with the middle and left buttons both down the cell's own tile
    // becomes the brush and is painted back.
    const editor::CellWork tools = work(level);
    if (held.middle) {
        editor::copyCell(tools, cell, images, brush);
        copiedFrom_ = cell;
        brushPreview = brush;
    }
    if (held.left) {
        editor::paintOrErase(tools, cell, pointer_.ctrl, brush);
    }
    // Runs every frame, buttons or not, so a carried tile lands as soon as the pointer reaches an
    // empty cell.
    editor::dropHeldTile(tools, cell, heldTile);
    // A pick-up happens only with nothing carried, so one tile is held at most.
    if (held.right && heldTile.type == EMPTY) {
        editor::pickUp(tools, cell, images, heldTile);
    }
}

void TileEditor::takeFromPalette(Level& level, const TileImages& images) {
    const int32_t type = palette.typeAt(pointer_.x, pointer_.y);
    // A negative type means no swatch under the pointer: the palette stays open and the brush is
    // unchanged.
    if (type < 0) {
        return;
    }
    brush = editor::freshTile(work(level), brush, tileTypeName(type), images);
    brushPreview = brush;
    // Picked: the palette makes way for the cave.
    palette.shown = false;
}

void TileEditor::copyRegion(Level& level, bool cut) {
    editor::CellSpan span;
    // Returns the words of a refusal, empty when the region was copied; whether a tile is carried
    // is passed in so a copy can be refused while one is held.
    const std::string refusal = clipboard.copy(level, cut, heldTile.type != EMPTY, span);
    if (!refusal.empty()) {
        say(refusal, false);
        return;
    }
    if (cut) {
        // A cut empties the region as its own undo step, after the copy has been taken.
        asOneStep([&span](const editor::CellWork& tools) { editor::emptySpan(tools, span); },
                  level);
    }
    say(clipboard.copiedWords(cut), false);
}

void TileEditor::pasteRegion(Level& level) {
    const std::string refusal = clipboard.pasteRefusal(heldTile.type != EMPTY);
    if (!refusal.empty()) {
        say(refusal, false);
        return;
    }
    if (!overCells(level)) {
        return;  // no cell under the pointer
    }
    const editor::Cell cell = cellAt(level, pointer_.x, pointer_.y);
    // The block goes in at the level's own column, so the same cell receives it however far the
    // view has scrolled.
    const int32_t own = level.ownColumn(cell.column);
    asOneStep(
        [this, &cell, own](const editor::CellWork& tools) {
            editor::pasteBlock(tools, clipboard.copied, cell.row, own);
        },
        level);
    // The copy is put away after one paste; a second paste needs a new copy.
    clipboard.putAway();
    say(clipboard.pastedWords(own, cell.row), false);
}

void TileEditor::stepBrush(Level& level, editor::Cell cell, const TileImages& images, bool back,
                           bool forward) {
    const TileType next = editor::cycledBrushType(brush.type, back, forward);
    // The new brush is built from the tile under the pointer, not from the old brush as a palette
    // pick is.
    brush = editor::freshTile(work(level), editor::tileAt(level, cell), tileTypeName(next), images);
    brushPreview = brush;
}

void TileEditor::keyCommands(Level& level, const TileImages& images) {
    using input::Action;
    // Order matters when keys share a frame: save runs before undo, so Ctrl+S with Ctrl+Z saves
    // the level as it stood before the undo.
    if (pointer_.pressed(Action::Save)) {
        save(level);
    }
    if (pointer_.pressed(Action::Undo)) {
        undo(level);
    }
    if (pointer_.pressed(Action::Redo)) {
        redo(level);
    }
    if (pointer_.pressed(Action::Revert)) {
        revert(level, images);
    }
    if (pointer_.pressed(Action::CopyRegion) || pointer_.pressed(Action::CutRegion)) {
        // With both Ctrl+C and Ctrl+X pressed, the region is cut.
        copyRegion(level, pointer_.pressed(Action::CutRegion));
    }
    if (pointer_.pressed(Action::Paste)) {
        pasteRegion(level);
    }
    // Outside the edit view, P, M and the view's moves do nothing.
    if (!view.shown) {
        return;
    }
    if (pointer_.pressed(Action::Palette)) {
        palette.toggle(pointer_.x, pointer_.y);
        // Opening the palette closes the map: with the map open, P sets palette.shown true and
        // mapShown to true && !true, false; closing the palette leaves the map closed.
        mapShown = mapShown && !palette.shown;
    }
    if (pointer_.pressed(Action::Map)) {
        mapShown = !mapShown;
        palette.shown = palette.shown && !mapShown;
    }
    editor::moveByKeys(view, pointer_, level.getColumns());
}

bool TileEditor::onOpenMap(const Level& level, int32_t x, int32_t y) const {
    return mapOpen() && editor::onMap(level.getRows(), level.getColumns(), x, y);
}

bool TileEditor::overCells(const Level& level) const {
    return !(paletteOpen() && palette.covers(pointer_.x, pointer_.y)) &&
           !onOpenMap(level, pointer_.x, pointer_.y);
}

void TileEditor::beginRound() {
    document.history.clear();
}

void TileEditor::levelRead(const Level& level) {
    document.read(level);
}

bool TileEditor::unsaved(const Level& level, bool now) const {
    return document.unsaved(level, now);
}

bool TileEditor::save(const Level& level) {
    // A carried tile is in no cell, so saving now would leave it out of the file.
    if (heldTile.type != EMPTY) {
        say("Not saved: drop the tile you hold into an empty cell first", true);
        return false;
    }
    const editor::Document::Saved saved = document.save(level);
    say(saved.message, true);
    return saved.written;
}

void TileEditor::revert(Level& level, const TileImages& images) {
    // With no cells there is nothing to compare with the file, and nothing is read.
    if (!editor::hasCells(level)) {
        return;
    }
    const Level fromFile = document.fileLevel(level, images);
    const bool changed = takeCells(level, fromFile);
    // readAgain happens whether or not a cell changed, so the document takes the file as just read
    // as the state it compares against.
    document.readAgain(fromFile);
    if (changed) {
        say(printable("Reverted to " + levelFileToRead(document.levelName)), false);
    } else {
        say("Nothing to revert: the level is as its file", false);
    }
}

bool TileEditor::takeCells(Level& level, const Level& wanted) {
    // Rows and columns run to the smaller of the two levels: a 10-row level given an 8-row one
    // compares rows 0 to 7 only. wanted is read by its own column and the level written at the
    // grid column that own column stands at now; only tiles whose type differs are placed.
    return asOneStep(
        [&wanted](const editor::CellWork& tools) {
            Level& level = tools.level;
            for (int32_t row = 0; row < level.getRows() && row < wanted.getRows(); ++row) {
                for (int32_t own = 0; own < level.getColumns() && own < wanted.getColumns();
                     ++own) {
                    const Tile& tile = editor::tileAt(wanted, editor::Cell{row, own});
                    const editor::Cell cell{row, level.gridColumn(own)};
                    if (editor::tileAt(level, cell).type != tile.type) {
                        Tile placed = tile;
                        editor::placeInCell(placed, cell);
                        editor::putTile(tools, cell, placed);
                    }
                }
            }
        },
        level);
}

bool TileEditor::asOneStep(const std::function<void(const editor::CellWork&)>& edit, Level& level) {
    // Whatever stroke is open ends here: this is a step of its own.
    document.closeStep();
    edit(work(level));
    return document.closeStep();
}

void TileEditor::undo(Level& level) {
    replay(level, true);
}

void TileEditor::redo(Level& level) {
    replay(level, false);
}

void TileEditor::replay(Level& level, bool back) {
    // A carried tile is in no cell, so putting cells back now could leave it without one.
    if (heldTile.type != EMPTY) {
        say(back ? "Drop the tile you hold before undoing"
                 : "Drop the tile you hold before redoing",
            false);
        return;
    }
    const editor::Step step = back ? document.history.undo() : document.history.redo();
    if (step.empty() || !editor::hasCells(level)) {
        say(back ? "Nothing to undo" : "Nothing to redo", false);
        return;
    }
    const editor::CellWork tools = work(level);
    for (const editor::CellChange& change : step) {
        // Each change puts back its before tile for an undo and its after tile for a redo.
        editor::restore(tools, change.row, change.column, back ? change.before : change.after);
    }
    // Stamps the document, so whether the level is unsaved is worked out again after the replay.
    document.stamp();
    say(back ? "Undone" : "Redone", false);
}

void TileEditor::say(const std::string& text, bool onConsole) {
    // The message is timed from the clock's current milliseconds.
    messages_.say(text, onConsole, clock());
}

std::string TileEditor::shownMessage() const {
    // The clock itself is passed, so the message's age is measured when it is asked for.
    return messages_.shown(clock);
}
