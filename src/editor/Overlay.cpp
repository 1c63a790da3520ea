// The editor's overlay: the text it queues each frame (the brush, the seconds, the name under the
// pointer, the studio's corner and its place in the level, the latest message), the brush's
// preview in the top-left cell, and the studio's marks over the level.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "canvas/Canvas.h"
#include "canvas/Colours.h"
#include "editor/EditorText.h"
#include "editor/MapStrip.h"
#include "editor/TileEditor.h"

namespace {

// A red cross over the cell that the left button would empty.
void drawEraseMark(Canvas& canvas, int32_t x, int32_t y) {
    const Canvas::Pixel red = canvas.pixelOf(colours::kErase);
    const Canvas::Pixel dark = canvas.pixelOf(colours::kShade);
    for (int32_t i = 12; i < editor::kCellSize - 12; ++i) {
        canvas.fillBox(x + i - 1, y + i - 1, 4, 4, dark);
        canvas.fillBox(x + editor::kCellSize - 1 - i - 2, y + i - 1, 4, 4, dark);
    }
    for (int32_t i = 12; i < editor::kCellSize - 12; ++i) {
        canvas.fillBox(x + i, y + i, 2, 2, red);
        canvas.fillBox(x + editor::kCellSize - 1 - i - 1, y + i, 2, 2, red);
    }
}

// The edit view's grid: dashes on the cells' borders, two pixels on and two off, faint enough
// to leave the cave to the eye; and the level's own column numbers along the top of the cave,
// just below the status corner's lines.
void drawGrid(Canvas& canvas, const editor::Placement& placement, int32_t columns, int32_t rows) {
    const Canvas::Pixel dash = canvas.pixelOf(colours::kGrid);
    const int32_t g = canvas.glyphWidth();
    const int32_t height = std::min(rows * editor::kCellSize, canvas.height());
    for (int32_t s = 0; s < editor::kViewColumns; ++s) {
        const int32_t x = placement.offsetX + editor::kCellSize * s;
        for (int32_t y = 0; y < height && x > 0; y += 4) {
            canvas.fillBox(x, y, 1, 2, dash);
        }
        char number[16];
        const int digits = std::snprintf(number, sizeof number, "%d",
                                         editor::movedColumn(placement.firstColumn, s, columns));
        canvas.print(TextFont::Negative, number, x + (editor::kCellSize - digits * g) / 2,
                     editor_text::columnNumbers(g));
    }
    for (int32_t row = 1; row < rows; ++row) {
        const int32_t y = editor::kCellSize * row;
        for (int32_t x = 0; x < canvas.width(); x += 4) {
            canvas.fillBox(x, y, 2, 1, dash);
        }
    }
}

}  // namespace

void TileEditor::queueBrushAndSeconds(Canvas& canvas, int32_t seconds) const {
    const int32_t g = canvas.glyphWidth();
    constexpr TextFont font = TextFont::Negative;
    using namespace editor_text;
    canvas.print(font, "Brush: ", brushLabel(g).x, brushLabel(g).y);
    canvas.print(font, brush.getPath(), brushName(g).x, brushName(g).y);
    canvas.print(font, "Seconds: ", secondsLabel(g).x, secondsLabel(g).y);
    canvas.print(font, seconds, secondsValue(g).x, secondsValue(g).y);
}

void TileEditor::queueText(const input::Actions& actions, const Level& level, Canvas& canvas,
                           int32_t seconds) const {
    const int32_t g = canvas.glyphWidth();
    constexpr TextFont font = TextFont::Negative;
    using namespace editor_text;
    if (copiedFrom_) {
        // Where the copy came from, by the grid's own row and column.
        canvas.print(TextFont::Plain, "Copied", kCopied.x, kCopied.y);
        canvas.print(TextFont::Plain, copiedFrom_->row, kCopiedRow.x, kCopiedRow.y);
        canvas.print(TextFont::Plain, copiedFrom_->column, kCopiedColumn.x, kCopiedColumn.y);
    }
    queueBrushAndSeconds(canvas, seconds);
    if (editor::hasCells(level)) {
        const input::Mouse& mouse = actions.mouse();
        const At name = tileNameAbove(mouse.x, mouse.y, g);
        canvas.print(font, editor::tileAt(level, cellUnder(mouse, level)).getPath(), name.x,
                     name.y);
    }
    const std::string message = shownMessage();
    if (!message.empty()) {
        canvas.print(font, message.c_str(), editor_text::message(g).x, editor_text::message(g).y);
    }
}

void TileEditor::queueStudioText(const Level& level, Canvas& canvas, int32_t seconds) const {
    const int32_t g = canvas.glyphWidth();
    using namespace editor_text;
    if (copiedFrom_) {
        // Below the studio's messages, with the level's own column.
        canvas.print(TextFont::Plain, "Copied", studioCopied(g).x, studioCopied(g).y);
        canvas.print(TextFont::Plain, copiedFrom_->row, studioCopiedRow(g).x, studioCopiedRow(g).y);
        canvas.print(TextFont::Plain, level.ownColumn(copiedFrom_->column), studioCopiedColumn(g).x,
                     studioCopiedColumn(g).y);
    }
    queueBrushAndSeconds(canvas, seconds);
    queueStudioCorner(level, canvas);
    const std::string message = shownMessage();
    if (!message.empty()) {
        canvas.print(TextFont::Negative, message.c_str(), studioMessage(g).x, studioMessage(g).y);
    }
}

void TileEditor::queueStudioCorner(const Level& level, Canvas& canvas) const {
    const int32_t g = canvas.glyphWidth();
    constexpr TextFont font = TextFont::Negative;
    using namespace editor_text;
    canvas.print(font, "Level: ", levelLabel(g).x, levelLabel(g).y);
    canvas.print(font, document.levelName.c_str(), editor_text::levelName(g).x,
                 editor_text::levelName(g).y);
    if (unsaved(level)) {
        const At mark = unsavedMark(static_cast<int32_t>(document.levelName.size()), g);
        canvas.print(font, " *", mark.x, mark.y);
    }
    // Above the pointer, the name of what a click there takes: a swatch or a cell.
    const At label = tileNameAbove(pointer_.x, pointer_.y, g);
    if (paletteOpen() && palette.covers(pointer_.x, pointer_.y)) {
        if (const int32_t type = palette.typeAt(pointer_.x, pointer_.y); type >= 0) {
            canvas.print(font, tileTypeName(type), label.x, label.y);
        }
    } else if (onOpenMap(level, pointer_.x, pointer_.y)) {
        const int32_t column = editor::mapColumnAt(level.getRows(), level.getColumns(), pointer_.x);
        canvas.print(font, ("column " + std::to_string(column)).c_str(), label.x, label.y);
    } else if (editor::hasCells(level)) {
        const editor::Cell cell = cellDrawnAt(level, pointer_.x, pointer_.y);
        const char* name = editor::tileAt(level, cell).getPath();
        canvas.print(font, name, label.x, label.y);
        char where[96];
        std::snprintf(where, sizeof where, "Column %d, row %d: %s", level.ownColumn(cell.column),
                      cell.row, name);
        canvas.print(font, where, cellPlace(g).x, cellPlace(g).y);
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
    const At placeAt = studioPlace(length(place), canvas.width(), g);
    const At hintAt = studioHint(length(hint), canvas.width(), g);
    canvas.print(font, place, placeAt.x, placeAt.y);
    canvas.print(font, hint, hintAt.x, hintAt.y);
}

void TileEditor::outlineCellUnderMouse(const input::Actions& actions, const Level& level,
                                       Canvas& canvas) const {
    const editor::Cell cell = cellUnder(actions.mouse(), level);
    canvas.outlineCell(cell.row, cell.column);
}

void TileEditor::drawBrushTray(Canvas& canvas) {
    canvas.fillBox(0, 0, editor::kCellSize, editor::kCellSize, colours::kShade);
    brushPreview.showCurrentFrames();
}

void TileEditor::drawPreview(Canvas& canvas) {
    // An empty brush paints nothing, so it shows nothing: its tile has no picture of its own
    // and would borrow whichever one its image slot points at.
    if (brushPreview.type != EMPTY) {
        canvas.blit(brushPreview);
    }
    canvas.outlineCell(0, 0);
}

void TileEditor::drawStudioMarks(const Level& level, Canvas& canvas) {
    if (!editor::hasCells(level)) {
        return;
    }
    const editor::Placement placement = editor::studioPlacement(view, level);
    const int32_t columns = level.getColumns();
    if (view.shown) {
        drawGrid(canvas, placement, columns, level.getRows());
    }
    rectangle.draw(canvas, placement, columns, pointer_.ctrl);
    clipboard.drawRegion(canvas, placement, columns);
    const bool onCells = overCells(level);
    if (onCells && clipboard.pasteShown()) {
        clipboard.drawPaste(canvas, level, placement, cellDrawnAt(level, pointer_.x, pointer_.y));
    } else if (onCells) {
        const editor::Cell cell = cellDrawnAt(level, pointer_.x, pointer_.y);
        const int32_t x = editor::screenXOf(placement, level.ownColumn(cell.column), columns);
        const int32_t y = editor::kCellSize * cell.row;
        Tile* ghost = heldTile.type != EMPTY ? &heldTile : &brush;
        if (ghost == &brush && (pointer_.ctrl || brush.type == EMPTY)) {
            drawEraseMark(canvas, x, y);
        } else {
            // A tile fresh from its file shows nothing until its first step.
            ghost->showCurrentFrames();
            canvas.blitSeeThrough(*ghost, x - ghost->box.x, y - ghost->box.y, colours::kGhostAlpha);
        }
        canvas.outlineCellAt(x, y);
    }
    if (paletteOpen()) {
        palette.draw(canvas, brush.type, pointer_.x, pointer_.y);
    }
}
