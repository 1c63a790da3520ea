#include "editor/TileEditor.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <utility>

#include "editor/EditorText.h"
#include "editor/Palette.h"
#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "readers/Printable.h"

namespace {

// A red cross over the cell that the left button would empty.
void drawEraseMark(Graphics& graphics, int32_t x, int32_t y) {
    const Uint32 red = graphics.mapColor(255, 84, 84);
    const Uint32 dark = graphics.mapColor(20, 18, 43);
    for (int32_t i = 12; i < editor::kCellSize - 12; ++i) {
        graphics.fillBox(x + i - 1, y + i - 1, 4, 4, dark);
        graphics.fillBox(x + editor::kCellSize - 1 - i - 2, y + i - 1, 4, 4, dark);
    }
    for (int32_t i = 12; i < editor::kCellSize - 12; ++i) {
        graphics.fillBox(x + i, y + i, 2, 2, red);
        graphics.fillBox(x + editor::kCellSize - 1 - i - 1, y + i, 2, 2, red);
    }
}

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

struct Buttons {
    bool left = false;
    bool middle = false;
    bool right = false;
    bool any() const { return left || middle || right; }
};

// The buttons as SDL holds them; in the studio also a button whose press this frame took,
// though it was let go again before the frame.
Buttons heldButtons(const MouseAndKeyboard& keys, bool studio) {
    Buttons held{keys.leftButton, keys.middleButton, keys.rightButton};
    if (studio) {
        held.left = held.left || keys.pressedButton == SDL_BUTTON_LEFT;
        held.middle = held.middle || keys.pressedButton == SDL_BUTTON_MIDDLE;
        held.right = held.right || keys.pressedButton == SDL_BUTTON_RIGHT;
    }
    return held;
}

// A press taken this frame whose button is already up: the click happened between frames,
// where the pointer then stood.
bool clickBetweenFrames(const MouseAndKeyboard& keys) {
    switch (keys.pressedButton) {
        case SDL_BUTTON_LEFT:
            return !keys.leftButton;
        case SDL_BUTTON_MIDDLE:
            return !keys.middleButton;
        case SDL_BUTTON_RIGHT:
            return !keys.rightButton;
        default:
            return false;
    }
}

bool ctrlDown(const MouseAndKeyboard& keys) {
    return keys.pressed(KEY_LCTRL) || keys.pressed(KEY_RCTRL);
}

bool shiftDown(const MouseAndKeyboard& keys) {
    return keys.pressed(KEY_LSHIFT) || keys.pressed(KEY_RSHIFT);
}

// How see-through a ghost is: enough of the cave shows through to tell it from a placed tile.
constexpr Uint8 kGhostAlpha = 120;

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

editor::Cell TileEditor::cellAt(const Level& level, int32_t x, int32_t y) const {
    if (studio) {
        return editor::cellAt(editor::studioPlacement(view, level), level, x, y);
    }
    return editor::cellUnderMouse(x, y, level.getRows(), level.getColumns());
}

void TileEditor::act(const MouseAndKeyboard& keys, Level& level, Graphics& graphics,
                     const std::function<void(Uint32)>& sleep) {
    presses_.update(keys);
    const Buttons held = heldButtons(keys, studio);
    const bool between = studio && clickBetweenFrames(keys);
    pointerX_ = between ? keys.pressX : keys.mouseX;
    pointerY_ = between ? keys.pressY : keys.mouseY;
    erasing_ = ctrlDown(keys);
    if (hasCells(level)) {
        const editor::Cell cell = cellAt(level, pointerX_, pointerY_);
        const bool overPalette = paletteOpen() && editor::onPalette(pointerX_, pointerY_);
        const bool leftWentDown = held.left && !leftWasDown_;
        if (overPalette && leftWentDown) {
            takeFromPalette(level, graphics);
            strokeOnPalette_ = true;
        }
        if (strokeOnPalette_ || overPalette) {
            // The palette covers the cells below it, and a stroke begun on it paints nothing.
        } else if (studio && (selection.active || (leftWentDown && shiftDown(keys)))) {
            dragRectangle(keys, level, cell);
        } else {
            if (held.middle) {
                copyCell(level, cell, graphics);
            }
            if (held.left) {
                paintOrErase(keys, level, cell);
            }
            dropHeldTile(level, cell);
            if (held.right && heldTile.type == EMPTY) {
                pickUp(level, cell, graphics);
            }
        }
        if (keys.pressed(KEY_COMMA) || keys.pressed(KEY_PERIOD)) {
            cycleBrush(keys, level, cell, graphics, sleep);
        }
    }
    leftWasDown_ = keys.leftButton;
    // A stroke ends in the first frame without a button, after that frame's drop: a tile
    // carried with the right button lands as part of the stroke that picked it up. A tile that
    // drops later, with no button down, is a step of its own.
    if (!held.any()) {
        strokeOnPalette_ = false;
        if (history.closeStep()) {
            edits += 1;
        }
    }
    keyCommands(keys, level, graphics);
}

void TileEditor::takeFromPalette(Level& level, Graphics& graphics) {
    const editor::Swatch* swatch = editor::swatchAt(pointerX_, pointerY_);
    if (swatch == nullptr) {
        return;
    }
    brush = freshTile(brush, tileTypeName(swatch->type), level, graphics);
    brushPreview = brush;
}

void TileEditor::dragRectangle(const MouseAndKeyboard& keys, Level& level, editor::Cell cell) {
    const int32_t own = level.ownColumn(cell.column);
    if (!selection.active) {
        selection.begin(cell.row, own);
    }
    selection.moveTo(cell.row, own);
    if (keys.leftButton) {
        return;
    }
    // Let go: the rectangle is filled, or erased with Ctrl, as one step.
    selection.active = false;
    const editor::CellSpan span = selection.span(level.getColumns());
    const Tile empty = tileReader.getTile("empty");
    for (int32_t row = span.top; row <= span.bottom; ++row) {
        for (int32_t i = 0; i < span.width; ++i) {
            const editor::Cell target{row, level.gridColumn(span.left + i)};
            if (erasing_) {
                putTile(level, target, empty);
            } else {
                placeInCell(brush, target);
                putTile(level, target, brush);
            }
        }
    }
}

void TileEditor::keyCommands(const MouseAndKeyboard& keys, Level& level, Graphics& graphics) {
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
    if (studio) {
        studioKeys(keys, level, graphics);
    }
}

void TileEditor::studioKeys(const MouseAndKeyboard& keys, Level& level, Graphics& graphics) {
    if (ctrlDown(keys) && presses_.pressed(KEY_R)) {
        revert(level, graphics);
    }
    if (!view.shown) {
        return;
    }
    if (presses_.pressed(KEY_P)) {
        paletteShown = !paletteShown;
    }
    const int32_t columns = level.getColumns();
    const struct {
        KEY_NAME key;
        int32_t by;
    } moves[] = {{KEY_LEFT, -1},
                 {KEY_RIGHT, 1},
                 {KEY_PAGEUP, -editor::kViewColumns},
                 {KEY_PAGEDOWN, editor::kViewColumns}};
    for (const auto& move : moves) {
        if (presses_.pressed(move.key)) {
            view.column = editor::movedColumn(view.column, move.by, columns);
        }
    }
    if (presses_.pressed(KEY_HOME)) {
        view.column = 0;
    }
}

void TileEditor::beginRound() {
    history.clear();
}

void TileEditor::levelRead(const Level& level) {
    fileText_ = levelFileText(level);
    unsaved_ = false;
    unsavedCheckedAt_ = edits;
}

bool TileEditor::unsaved(const Level& level, bool now) const {
    if (now || unsavedCheckedAt_ != edits) {
        unsaved_ = levelFileText(level) != fileText_;
        unsavedCheckedAt_ = edits;
    }
    return unsaved_;
}

bool TileEditor::save(const Level& level) {
    if (heldTile.type != EMPTY) {
        say("Not saved: drop the tile you hold into an empty cell first", true);
        return false;
    }
    const std::string fileName = levelFileToSave(levelName);
    if (fileName.empty()) {
        say("Not saved: no home folder to keep your levels in (set HOME or XDG_DATA_HOME)", true);
        return false;
    }
    const std::string text = levelFileText(level);
    std::string why = makeLevelFolderFor(fileName);
    if (why.empty()) {
        why = writer.save(fileName, text);
    }
    // The file's name comes from the command line: shown printable, like a data file's bytes.
    if (!why.empty()) {
        say(printable("Unable to save " + fileName + ": " + why), true);
        return false;
    }
    say(printable("Saved " + fileName), true);
    fileText_ = text;
    unsaved_ = false;
    unsavedCheckedAt_ = edits;
    return true;
}

void TileEditor::revert(Level& level, Graphics& graphics) {
    if (!hasCells(level)) {
        return;
    }
    Level fromFile(level.getRows(), level.getColumns(), level.reader);
    LevelReader reader;
    reader.populateLevel(levelName, fromFile, tileImagesFrom(graphics));
    const bool changed = takeCells(level, fromFile);
    fileText_ = levelFileText(fromFile);
    unsavedCheckedAt_ = edits - 1;  // worked out again at the next question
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
    for (int32_t row = 0; row < level.getRows() && row < wanted.getRows(); ++row) {
        for (int32_t own = 0; own < level.getColumns() && own < wanted.getColumns(); ++own) {
            const Tile& tile = tileAt(wanted, editor::Cell{row, own});
            const editor::Cell cell{row, level.gridColumn(own)};
            if (tileAt(level, cell).type != tile.type) {
                Tile placed = tile;
                placeInCell(placed, cell);
                putTile(level, cell, placed);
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
    if (step.empty() || !hasCells(level)) {
        say(back ? "Nothing to undo" : "Nothing to redo", false);
        return;
    }
    for (const editor::CellChange& change : step) {
        restore(level, change.row, change.column, back ? change.before : change.after);
    }
    edits += 1;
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

void TileEditor::place(Level& level, editor::Cell cell, const Tile& tile) {
    level.insertTile(tile, cell.row, cell.column);
    if (studio) {
        // The level puts a tile at its cell's place before any scrolling; its neighbours have
        // moved on since, part way into the next cell.
        tileAt(level, cell).translate(level.scrollX, level.scrollY);
    }
}

void TileEditor::putTile(Level& level, editor::Cell cell, const Tile& tile) {
    const editor::CellContent before = contentOf(tileAt(level, cell));
    place(level, cell, tile);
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
    place(level, cell, tile);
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
    if (studio) {
        queueStudioText(level, graphics);
    } else if (hasCells(level)) {
        const At name = tileNameAbove(keys.mouseX, keys.mouseY, g);
        font.print(tileAt(level, cellUnder(keys, level)).getPath(), name.x, name.y);
    }
    const std::string message = shownMessage();
    if (!message.empty()) {
        const At at = studio ? studioMessage(g) : editor_text::message(g);
        font.print(message.c_str(), at.x, at.y);
    }
}

void TileEditor::queueStudioText(const Level& level, Graphics& graphics) const {
    const int32_t g = graphics.fonts[0].dst.w;
    Font& font = graphics.fonts[1];
    using namespace editor_text;
    font.print("Level: ", levelLabel(g).x, levelLabel(g).y);
    font.print(levelName.c_str(), editor_text::levelName(g).x, editor_text::levelName(g).y);
    if (unsaved(level)) {
        const At mark = unsavedMark(static_cast<int32_t>(levelName.size()), g);
        font.print(" *", mark.x, mark.y);
    }
    // Above the pointer, the name of what a click there takes: a swatch or a cell.
    const At label = tileNameAbove(pointerX_, pointerY_, g);
    if (paletteOpen() && editor::onPalette(pointerX_, pointerY_)) {
        if (const editor::Swatch* swatch = editor::swatchAt(pointerX_, pointerY_)) {
            font.print(tileTypeName(swatch->type), label.x, label.y);
        }
    } else if (hasCells(level)) {
        font.print(tileAt(level, cellAt(level, pointerX_, pointerY_)).getPath(), label.x, label.y);
    }
    char place[64];
    const char* hint = "Tab: edit view";
    if (view.shown) {
        const int32_t columns = level.getColumns();
        std::snprintf(place, sizeof place, "EDIT VIEW  columns %d-%d of %d", view.column,
                      editor::movedColumn(view.column, editor::kViewColumns - 1, columns), columns);
        hint = "Tab: play on  Enter: test from here";
    } else {
        std::snprintf(place, sizeof place, "PLAYING");
    }
    const auto length = [](const char* text) { return static_cast<int32_t>(std::strlen(text)); };
    const At placeAt = studioPlace(length(place), graphics.width, g);
    const At hintAt = studioHint(length(hint), graphics.width, g);
    font.print(place, placeAt.x, placeAt.y);
    font.print(hint, hintAt.x, hintAt.y);
}

void TileEditor::outlineCellUnderMouse(const MouseAndKeyboard& keys, const Level& level,
                                       Graphics& graphics) const {
    if (studio) {
        return;  // the studio marks the cell its own way, after the level
    }
    const editor::Cell cell = cellUnder(keys, level);
    graphics.outlineCell(cell.row, cell.column);
}

void TileEditor::drawPreview(Graphics& graphics) {
    if (studio) {
        // A dark tray under the brush, so that a square or a slope shows against the rock; the
        // brush shows as soon as it is chosen, not at its first step.
        graphics.fillBox(0, 0, editor::kCellSize, editor::kCellSize, graphics.mapColor(20, 18, 43));
        brushPreview.showCurrentFrames();
    }
    // An empty brush paints nothing, so it shows nothing: its tile has no picture of its own
    // and would borrow whichever one its image slot points at.
    if (brushPreview.type != EMPTY) {
        graphics.blit(&brushPreview);
    }
    graphics.outlineCell(0, 0);
}

void TileEditor::drawStudioMarks(const Level& level, Graphics& graphics) {
    if (!studio || !hasCells(level)) {
        return;
    }
    const editor::Placement placement = editor::studioPlacement(view, level);
    const int32_t columns = level.getColumns();
    if (selection.active) {
        editor::drawSelection(graphics, selection.span(columns), placement, columns, erasing_);
    }
    if (!(paletteOpen() && editor::onPalette(pointerX_, pointerY_))) {
        const editor::Cell cell = cellAt(level, pointerX_, pointerY_);
        const int32_t x = editor::screenXOf(placement, level.ownColumn(cell.column), columns);
        const int32_t y = editor::kCellSize * cell.row;
        Tile* ghost = heldTile.type != EMPTY ? &heldTile : &brush;
        if (ghost == &brush && (erasing_ || brush.type == EMPTY)) {
            drawEraseMark(graphics, x, y);
        } else {
            // A tile fresh from its file shows nothing until its first step.
            ghost->showCurrentFrames();
            graphics.blitSeeThrough(ghost, x - ghost->box.x, y - ghost->box.y, kGhostAlpha);
        }
        graphics.outlineCellAt(x, y);
    }
    if (paletteOpen()) {
        editor::drawPalette(graphics, paletteSlot, brush.type, pointerX_, pointerY_);
    }
}
