#include "editor/TileEditor.h"

#include <cstddef>
#include <iostream>
#include <utility>

#include "editor/EditorText.h"
#include "readers/LevelFiles.h"
#include "readers/Printable.h"

namespace {

Tile& tileAt(Level& level, editor::Cell cell) {
    return level.grid[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
}

const Tile& tileAt(const Level& level, editor::Cell cell) {
    return level.grid[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
}

// The grid as it is stored; a level without cells has nothing to edit.
bool hasCells(const Level& level) {
    return !level.grid.empty() && !level.grid.front().empty();
}

// Where a tile stands when it fills the cell, before the level places it there itself. It shows
// at once: a tile read from its file would show nothing in its first draw, and one painted
// anew in every frame while the button is held would never be seen.
void placeInCell(Tile& tile, editor::Cell cell) {
    tile.setX(editor::kCellSize * cell.column);
    tile.setY(editor::kCellSize * cell.row);
    tile.showCurrentFrames();
}

editor::CellContent contentOf(const Tile& tile) {
    return editor::CellContent{tile.type, tile.graphicIndex};
}

bool anyButton(const MouseAndKeyboard& keys) {
    return keys.leftButton || keys.middleButton || keys.rightButton;
}

}  // namespace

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

void TileEditor::act(const MouseAndKeyboard& keys, Level& level, Graphics& graphics,
                     const std::function<void(Uint32)>& sleep) {
    if (hasCells(level)) {
        const editor::Cell cell = cellUnder(keys, level);
        if (keys.middleButton) {
            copyCell(level, cell, graphics);
        }
        if (keys.leftButton) {
            paintOrErase(keys, level, cell);
        }
        dropHeldTile(level, cell);
        if (keys.rightButton && heldTile.type == EMPTY) {
            pickUp(level, cell, graphics);
        }
        if (keys.pressed(KEY_COMMA) || keys.pressed(KEY_PERIOD)) {
            cycleBrush(keys, level, cell, graphics, sleep);
        }
    }
    // A stroke ends in the first frame without a button, after that frame's drop: a tile
    // carried with the right button lands as part of the stroke that picked it up. A tile that
    // drops later, with no button down, is a step of its own.
    if (!anyButton(keys)) {
        history.closeStep();
    }
    keyCommands(keys, level);
}

void TileEditor::keyCommands(const MouseAndKeyboard& keys, Level& level) {
    const bool ctrl = keys.pressed(KEY_LCTRL) || keys.pressed(KEY_RCTRL);
    const bool s = keys.pressed(KEY_S);
    const bool z = keys.pressed(KEY_Z);
    const bool y = keys.pressed(KEY_Y);
    const bool saveNow = ctrl && s && !sWasDown_;
    const bool undoNow = ctrl && z && !zWasDown_;
    const bool redoNow = ctrl && y && !yWasDown_;
    sWasDown_ = s;
    zWasDown_ = z;
    yWasDown_ = y;
    if (saveNow) {
        save(level);
    }
    if (undoNow) {
        undo(level);
    }
    if (redoNow) {
        redo(level);
    }
}

void TileEditor::beginRound() {
    history.clear();
}

void TileEditor::save(const Level& level) {
    if (heldTile.type != EMPTY) {
        say("Not saved: drop the tile you hold into an empty cell first", true);
        return;
    }
    const std::string fileName = levelFileToSave(levelName);
    if (fileName.empty()) {
        say("Not saved: no home folder to keep your levels in (set HOME or XDG_DATA_HOME)", true);
        return;
    }
    std::string why = makeLevelFolderFor(fileName);
    if (why.empty()) {
        why = writer.save(fileName, levelFileText(level));
    }
    // The file's name comes from the command line: shown printable, like a data file's bytes.
    if (why.empty()) {
        say(printable("Saved " + fileName), true);
    } else {
        say(printable("Unable to save " + fileName + ": " + why), true);
    }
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
    if (step.empty() || !hasCells(level)) {
        say(back ? "Nothing to undo" : "Nothing to redo", false);
        return;
    }
    for (const editor::CellChange& change : step) {
        restore(level, change.row, change.column, back ? change.before : change.after);
    }
    say(back ? "Undone" : "Redone", false);
}

void TileEditor::say(const std::string& text, bool onConsole) {
    message_ = text;
    messageShownAt_ = clock();
    if (onConsole) {
        // The status block before it ends without a line end.
        std::cout << '\n' << text << std::endl;
    }
}

std::string TileEditor::shownMessage() const {
    if (message_.empty() || clock() - messageShownAt_ >= kMessageMs) {
        return {};
    }
    return message_;
}

void TileEditor::putTile(Level& level, editor::Cell cell, const Tile& tile) {
    const editor::CellContent before = contentOf(tileAt(level, cell));
    level.insertTile(tile, cell.row, cell.column);
    history.record(cell.row, level.ownColumn(cell.column), before, contentOf(tileAt(level, cell)));
}

void TileEditor::restore(Level& level, int32_t row, int32_t column, editor::CellContent content) {
    const editor::Cell cell{row, level.gridColumn(column)};
    if (!level.contains(cell.row, cell.column)) {
        return;
    }
    Tile tile = tileReader.getTile(tileTypeName(content.type));
    tile.setGraphicIndex(content.image);
    placeInCell(tile, cell);
    level.insertTile(tile, cell.row, cell.column);
}

Tile TileEditor::freshTile(const Tile& source, const char* name, Level& level, Graphics& graphics) {
    Tile tile = tileReader.getTile(name);
    tile.setGraphicIndex(source.graphicIndex);
    graphics.registerTile(&tile, tile.getPath(), &level);
    return tile;
}

void TileEditor::copyCell(Level& level, editor::Cell cell, Graphics& graphics) {
    const Tile& source = tileAt(level, cell);
    brush = freshTile(source, source.getPath(), level, graphics);
    Font& font = graphics.fonts[0];
    font.print("Copied", editor_text::kCopied.x, editor_text::kCopied.y);
    font.print(cell.row, editor_text::kCopiedRow.x, editor_text::kCopiedRow.y);
    font.print(cell.column, editor_text::kCopiedColumn.x, editor_text::kCopiedColumn.y);
    brushPreview = brush;
}

void TileEditor::paintOrErase(const MouseAndKeyboard& keys, Level& level, editor::Cell cell) {
    if (keys.pressed(KEY_LCTRL) || keys.pressed(KEY_RCTRL)) {
        putTile(level, cell, tileReader.getTile("empty"));
        return;
    }
    placeInCell(brush, cell);
    putTile(level, cell, brush);
}

void TileEditor::dropHeldTile(Level& level, editor::Cell cell) {
    if (heldTile.type == EMPTY || tileAt(level, cell).type != EMPTY) {
        return;
    }
    placeInCell(heldTile, cell);
    putTile(level, cell, heldTile);
    heldTile = tileReader.getTile("empty");
}

void TileEditor::pickUp(Level& level, editor::Cell cell, Graphics& graphics) {
    const Tile& source = tileAt(level, cell);
    heldTile = freshTile(source, source.getPath(), level, graphics);
    putTile(level, cell, tileReader.getTile("empty"));
}

void TileEditor::cycleBrush(const MouseAndKeyboard& keys, Level& level, editor::Cell cell,
                            Graphics& graphics, const std::function<void(Uint32)>& sleep) {
    sleep(kCycleSleepMs);
    const TileType next =
        editor::cycledBrushType(brush.type, keys.pressed(KEY_COMMA), keys.pressed(KEY_PERIOD));
    brush = freshTile(tileAt(level, cell), tileTypeName(next), level, graphics);
    brushPreview = brush;
}

void TileEditor::queueText(const MouseAndKeyboard& keys, const Level& level, Graphics& graphics,
                           int32_t seconds) const {
    const int32_t g = graphics.fonts[0].dst.w;
    Font& font = graphics.fonts[1];
    using namespace editor_text;
    font.print("Brush: ", brushLabel(g).x, brushLabel(g).y);
    font.print(brush.getPath(), brushName(g).x, brushName(g).y);
    font.print("Seconds: ", secondsLabel(g).x, secondsLabel(g).y);
    font.print(seconds, secondsValue(g).x, secondsValue(g).y);
    if (hasCells(level)) {
        const At name = tileNameAbove(keys.mouseX, keys.mouseY, g);
        font.print(tileAt(level, cellUnder(keys, level)).getPath(), name.x, name.y);
    }
    const std::string message = shownMessage();
    if (!message.empty()) {
        font.print(message.c_str(), editor_text::message(g).x, editor_text::message(g).y);
    }
}

void TileEditor::outlineCellUnderMouse(const MouseAndKeyboard& keys, const Level& level,
                                       Graphics& graphics) const {
    const editor::Cell cell = cellUnder(keys, level);
    graphics.outlineCell(cell.row, cell.column);
}

void TileEditor::drawPreview(Graphics& graphics) {
    // An empty brush paints nothing, so it shows nothing: its tile has no picture of its own
    // and would borrow whichever one its image slot points at.
    if (brushPreview.type != EMPTY) {
        graphics.blit(&brushPreview);
    }
    graphics.outlineCell(0, 0);
}
