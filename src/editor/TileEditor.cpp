#include "editor/TileEditor.h"

#include <utility>

#include "editor/Palette.h"
#include "input/MouseAndKeyboard.h"
#include "readers/LevelFiles.h"
#include "readers/Printable.h"
#include "render/Graphics.h"

TileEditor::TileEditor(std::string levelName)
    : tileReader(),
      brush(tileReader.getTile("empty")),
      heldTile(tileReader.getTile("empty")),
      brushPreview(tileReader.getTile("empty")),
      levelName(std::move(levelName)) {}

editor::Cell TileEditor::cellUnder(const MouseAndKeyboard& keys, const Level& level) {
    const int32_t rows = static_cast<int32_t>(level.grid.size());
    const int32_t columns = rows > 0 ? static_cast<int32_t>(level.grid.front().size()) : 0;
    return editor::cellUnderMouse(keys.mouseX, keys.mouseY, rows, columns);
}

editor::Cell TileEditor::cellAt(const Level& level, int32_t x, int32_t y) const {
    // The cell drawn there: with the edit view's ways the cells stand where the view draws them.
    return studio ? editor::cellAt(editor::studioPlacement(view, level), level, x, y)
                  : editor::cellUnderMouse(x, y, level.getRows(), level.getColumns());
}

editor::CellWork TileEditor::work(Level& level) {
    return editor::CellWork{level, tileReader, history, studio};
}

void TileEditor::act(const MouseAndKeyboard& keys, Level& level, Graphics& graphics,
                     const std::function<void(uint32_t)>& sleep) {
    pointer_.update(keys, studio);
    if (editor::hasCells(level)) {
        const editor::Cell cell = cellAt(level, pointer_.x, pointer_.y);
        useTools(level, cell, graphics);
        if (studio) {
            // One step a press; held, the key repeats.
            const bool comma = keys.pressed(KEY_COMMA);
            const int32_t key = comma ? KEY_COMMA : keys.pressed(KEY_PERIOD) ? KEY_PERIOD : 0;
            if (brushSteps_.step(key, clock())) {
                stepBrush(level, cell, graphics, comma, !comma);
            }
        } else if (keys.pressed(KEY_COMMA) || keys.pressed(KEY_PERIOD)) {
            sleep(kCycleSleepMs);
            stepBrush(level, cell, graphics, keys.pressed(KEY_COMMA), keys.pressed(KEY_PERIOD));
        }
    }
    pointer_.frameDone();
    // A stroke ends in the first frame without a button, after that frame's drop: a tile
    // carried with the right button lands as part of the stroke that picked it up. A tile that
    // drops later, with no button down, is a step of its own.
    if (!pointer_.held.any()) {
        strokeOnPalette_ = false;
        if (history.closeStep()) {
            edits += 1;
        }
    }
    keyCommands(level, graphics);
}

void TileEditor::useTools(Level& level, editor::Cell cell, Graphics& graphics) {
    const editor::Buttons& held = pointer_.held;
    const bool overPalette = paletteOpen() && editor::onPalette(paletteAt, pointer_.x, pointer_.y);
    if (overPalette && pointer_.leftWentDown) {
        takeFromPalette(level, graphics);
        strokeOnPalette_ = true;
    }
    if (strokeOnPalette_ || overPalette) {
        // The palette covers the cells below it while it is open, and a stroke begun on it
        // paints nothing.
        return;
    }
    // Shift with the left button drags a rectangle.
    if (selection.active || (pointer_.leftWentDown && pointer_.shift)) {
        dragRectangle(level, cell);
        return;
    }
    const editor::CellWork tools = work(level);
    if (held.middle) {
        editor::copyCell(tools, cell, graphics, brush);
        brushPreview = brush;
    }
    if (held.left) {
        editor::paintOrErase(tools, cell, pointer_.ctrl, brush);
    }
    editor::dropHeldTile(tools, cell, heldTile);
    if (held.right && heldTile.type == EMPTY) {
        editor::pickUp(tools, cell, graphics, heldTile);
    }
}

void TileEditor::takeFromPalette(Level& level, Graphics& graphics) {
    const int32_t type = editor::swatchAt(paletteAt, pointer_.x, pointer_.y);
    if (type < 0) {
        return;
    }
    brush = editor::freshTile(work(level), brush, tileTypeName(type), graphics);
    brushPreview = brush;
    // Picked: the palette makes way for the cave.
    paletteShown = false;
}

void TileEditor::dragRectangle(Level& level, editor::Cell cell) {
    const int32_t own = level.ownColumn(cell.column);
    if (!selection.active) {
        selection.begin(cell.row, own);
    }
    selection.moveTo(cell.row, own);
    if (pointer_.leftDown) {
        return;
    }
    // Let go: the rectangle is filled, or erased with Ctrl, as one step.
    selection.active = false;
    editor::fillRectangle(work(level), selection.span(level.getColumns()), pointer_.ctrl, brush);
}

void TileEditor::stepBrush(Level& level, editor::Cell cell, Graphics& graphics, bool back,
                           bool forward) {
    const TileType next = editor::cycledBrushType(brush.type, back, forward);
    brush =
        editor::freshTile(work(level), editor::tileAt(level, cell), tileTypeName(next), graphics);
    brushPreview = brush;
}

void TileEditor::keyCommands(Level& level, Graphics& graphics) {
    const bool ctrl = pointer_.ctrl;
    if (ctrl && pointer_.pressed(KEY_S)) {
        save(level);
    }
    if (ctrl && pointer_.pressed(KEY_Z)) {
        undo(level);
    }
    if (ctrl && pointer_.pressed(KEY_Y)) {
        redo(level);
    }
    if (!studio) {
        return;
    }
    if (ctrl && pointer_.pressed(KEY_R)) {
        revert(level, graphics);
    }
    if (!view.shown) {
        return;
    }
    if (pointer_.pressed(KEY_P)) {
        paletteShown = !paletteShown;
        if (paletteShown) {
            paletteAt = editor::paletteCornerFor(pointer_.x, pointer_.y);
        }
    }
    editor::moveByKeys(view, pointer_, level.getColumns());
}

void TileEditor::beginRound() {
    history.clear();
}

void TileEditor::levelRead(const Level& level) {
    document_.read(level, edits);
}

bool TileEditor::unsaved(const Level& level, bool now) const {
    return document_.unsaved(level, edits, now);
}

bool TileEditor::save(const Level& level) {
    if (heldTile.type != EMPTY) {
        say("Not saved: drop the tile you hold into an empty cell first", true);
        return false;
    }
    const editor::LevelDocument::Saved saved = document_.save(level, levelName, writer, edits);
    say(saved.message, true);
    return saved.written;
}

void TileEditor::revert(Level& level, Graphics& graphics) {
    if (!editor::hasCells(level)) {
        return;
    }
    const Level fromFile = editor::LevelDocument::fileLevel(level, levelName, graphics);
    const bool changed = takeCells(level, fromFile);
    document_.readAgain(fromFile, edits);
    if (changed) {
        say(printable("Reverted to " + levelFileToRead(levelName)), false);
    } else {
        say("Nothing to revert: the level is as its file", false);
    }
}

bool TileEditor::takeCells(Level& level, const Level& wanted) {
    // Whatever stroke is open ends here: this is a step of its own.
    if (history.closeStep()) {
        edits += 1;
    }
    const editor::CellWork tools = work(level);
    for (int32_t row = 0; row < level.getRows() && row < wanted.getRows(); ++row) {
        for (int32_t own = 0; own < level.getColumns() && own < wanted.getColumns(); ++own) {
            const Tile& tile = editor::tileAt(wanted, editor::Cell{row, own});
            const editor::Cell cell{row, level.gridColumn(own)};
            if (editor::tileAt(level, cell).type != tile.type) {
                Tile placed = tile;
                editor::placeInCell(placed, cell);
                editor::putTile(tools, cell, placed);
            }
        }
    }
    if (history.closeStep()) {
        edits += 1;
        return true;
    }
    return false;
}

void TileEditor::undo(Level& level) {
    replay(level, true);
}

void TileEditor::redo(Level& level) {
    replay(level, false);
}

void TileEditor::replay(Level& level, bool back) {
    if (heldTile.type != EMPTY) {
        say(back ? "Drop the tile you hold before undoing"
                 : "Drop the tile you hold before redoing",
            false);
        return;
    }
    const editor::Step step = back ? history.undo() : history.redo();
    if (step.empty() || !editor::hasCells(level)) {
        say(back ? "Nothing to undo" : "Nothing to redo", false);
        return;
    }
    const editor::CellWork tools = work(level);
    for (const editor::CellChange& change : step) {
        editor::restore(tools, change.row, change.column, back ? change.before : change.after);
    }
    edits += 1;
    say(back ? "Undone" : "Redone", false);
}

void TileEditor::say(const std::string& text, bool onConsole) {
    messages_.say(text, onConsole, clock());
}

std::string TileEditor::shownMessage() const {
    return messages_.shown(clock);
}
