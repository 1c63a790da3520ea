// The editor's overlay: the text it queues each frame (the brush, the seconds, the name under the
// pointer, the studio's corner and its place in the level, the latest message), the brush's
// preview in the top-left cell, and the studio's marks over the level.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/EditorText.h"
#include "editor/MapStrip.h"
#include "editor/Palette.h"
#include "editor/StudioColours.h"
#include "editor/TileEditor.h"
#include "render/Graphics.h"

namespace {

// A red cross over the cell that the left button would empty.
void drawEraseMark(Graphics& graphics, int32_t x, int32_t y) {
    const Uint32 red = editor::pixelOf(graphics, editor::kErase);
    const Uint32 dark = editor::pixelOf(graphics, editor::kShade);
    for (int32_t i = 12; i < editor::kCellSize - 12; ++i) {
        graphics.fillBox(x + i - 1, y + i - 1, 4, 4, dark);
        graphics.fillBox(x + editor::kCellSize - 1 - i - 2, y + i - 1, 4, 4, dark);
    }
    for (int32_t i = 12; i < editor::kCellSize - 12; ++i) {
        graphics.fillBox(x + i, y + i, 2, 2, red);
        graphics.fillBox(x + editor::kCellSize - 1 - i - 1, y + i, 2, 2, red);
    }
}

// The edit view's grid: dashes on the cells' borders, two pixels on and two off, faint enough
// to leave the cave to the eye; and the level's own column numbers along the top of the cave,
// just below the status corner's lines.
void drawGrid(Graphics& graphics, const editor::Placement& placement, int32_t columns,
              int32_t rows) {
    const Uint32 dash = editor::pixelOf(graphics, editor::kGrid);
    const int32_t g = graphics.fonts[0].dst.w;
    const int32_t height = std::min(rows * editor::kCellSize, graphics.height);
    for (int32_t s = 0; s < editor::kViewColumns; ++s) {
        const int32_t x = placement.offsetX + editor::kCellSize * s;
        for (int32_t y = 0; y < height && x > 0; y += 4) {
            graphics.fillBox(x, y, 1, 2, dash);
        }
        char number[16];
        const int digits = std::snprintf(number, sizeof number, "%d",
                                         editor::movedColumn(placement.firstColumn, s, columns));
        graphics.fonts[1].print(number, x + (editor::kCellSize - digits * g) / 2,
                                editor_text::columnNumbers(g));
    }
    for (int32_t row = 1; row < rows; ++row) {
        const int32_t y = editor::kCellSize * row;
        for (int32_t x = 0; x < graphics.width; x += 4) {
            graphics.fillBox(x, y, 2, 1, dash);
        }
    }
}

// How see-through a ghost is: enough of the cave shows through to tell it from a placed tile.
constexpr Uint8 kGhostAlpha = 120;

}  // namespace

void TileEditor::queueText(const input::Actions& actions, const Level& level, Graphics& graphics,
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
    } else if (editor::hasCells(level)) {
        const input::Mouse& mouse = actions.mouse();
        const At name = tileNameAbove(mouse.x, mouse.y, g);
        font.print(editor::tileAt(level, cellUnder(mouse, level)).getPath(), name.x, name.y);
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
    const At label = tileNameAbove(pointer_.x, pointer_.y, g);
    if (paletteOpen() && editor::onPalette(paletteAt, pointer_.x, pointer_.y)) {
        if (const int32_t type = editor::swatchAt(paletteAt, pointer_.x, pointer_.y); type >= 0) {
            font.print(tileTypeName(type), label.x, label.y);
        }
    } else if (onOpenMap(level, pointer_.x, pointer_.y)) {
        const int32_t column = editor::mapColumnAt(level.getRows(), level.getColumns(), pointer_.x);
        font.print(("column " + std::to_string(column)).c_str(), label.x, label.y);
    } else if (editor::hasCells(level)) {
        const editor::Cell cell = cellAt(level, pointer_.x, pointer_.y);
        const char* name = editor::tileAt(level, cell).getPath();
        font.print(name, label.x, label.y);
        char where[96];
        std::snprintf(where, sizeof where, "Column %d, row %d: %s", level.ownColumn(cell.column),
                      cell.row, name);
        font.print(where, cellPlace(g).x, cellPlace(g).y);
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

void TileEditor::outlineCellUnderMouse(const input::Actions& actions, const Level& level,
                                       Graphics& graphics) const {
    if (studio) {
        return;  // the studio marks the cell its own way, after the level
    }
    const editor::Cell cell = cellUnder(actions.mouse(), level);
    graphics.outlineCell(cell.row, cell.column);
}

void TileEditor::drawPreview(Graphics& graphics) {
    if (studio) {
        // A dark tray under the brush, so that a square or a slope shows against the rock; the
        // brush shows as soon as it is chosen, not at its first step.
        graphics.fillBox(0, 0, editor::kCellSize, editor::kCellSize,
                         editor::pixelOf(graphics, editor::kShade));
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
    if (!studio || !editor::hasCells(level)) {
        return;
    }
    const editor::Placement placement = editor::studioPlacement(view, level);
    const int32_t columns = level.getColumns();
    if (view.shown) {
        drawGrid(graphics, placement, columns, level.getRows());
    }
    if (selection.active) {
        editor::drawSelection(graphics, selection.span(columns), placement, columns,
                              pointer_.ctrl ? editor::kErase : editor::kChosen);
    }
    if (region.active || regionChosen) {
        editor::drawSelection(graphics, region.span(columns), placement, columns, editor::kRegion);
    }
    const bool onCells = overCells(level);
    if (onCells && pasteShown()) {
        drawPastePreview(level, graphics);
    } else if (onCells) {
        const editor::Cell cell = cellAt(level, pointer_.x, pointer_.y);
        const int32_t x = editor::screenXOf(placement, level.ownColumn(cell.column), columns);
        const int32_t y = editor::kCellSize * cell.row;
        Tile* ghost = heldTile.type != EMPTY ? &heldTile : &brush;
        if (ghost == &brush && (pointer_.ctrl || brush.type == EMPTY)) {
            drawEraseMark(graphics, x, y);
        } else {
            // A tile fresh from its file shows nothing until its first step.
            ghost->showCurrentFrames();
            graphics.blitSeeThrough(ghost, x - ghost->box.x, y - ghost->box.y, kGhostAlpha);
        }
        graphics.outlineCellAt(x, y);
    }
    if (paletteOpen()) {
        editor::drawPalette(graphics, paletteAt, paletteSlot, brush.type, pointer_.x, pointer_.y);
    }
}

void TileEditor::drawPastePreview(const Level& level, Graphics& graphics) {
    const editor::Placement placement = editor::studioPlacement(view, level);
    const int32_t columns = level.getColumns();
    const editor::Cell cell = cellAt(level, pointer_.x, pointer_.y);
    const int32_t own = level.ownColumn(cell.column);
    for (int32_t r = 0; r < copied.rows && cell.row + r < level.getRows(); ++r) {
        for (int32_t c = 0; c < copied.columns && c < columns; ++c) {
            Tile tile = copied.at(r, c);
            if (tile.type == EMPTY) {
                continue;
            }
            const int32_t x =
                editor::screenXOf(placement, editor::movedColumn(own, c, columns), columns);
            const int32_t y = editor::kCellSize * (cell.row + r);
            tile.showCurrentFrames();
            graphics.blitSeeThrough(&tile, x - tile.box.x, y - tile.box.y, kGhostAlpha);
        }
    }
    // The block's frame: where every cell of it lands, the empty ones too.
    editor::CellSpan span;
    span.top = cell.row;
    span.bottom = std::min(cell.row + copied.rows, level.getRows()) - 1;
    span.left = own;
    span.width = std::min(copied.columns, columns);
    editor::drawSelection(graphics, span, placement, columns, editor::kRegion);
}
