/*
 * Drives the right button's region, copies its cells into a CellBlock, and draws both the region's
 * frame and a see-through preview of the copied block at the pointer's cell. A copy sets pending_
 * and putAway clears it; pasteShown needs pending_ set and a non-empty block.
 */
#include "editor/RegionTool.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/Colours.h"

namespace editor {

namespace {

// "3 columns by 1 row".
std::string blockSize(const CellBlock& block) {
    const auto count = [](int32_t n, const char* one) {
        return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
    };
    return count(block.columns, "column") + " by " + count(block.rows, "row");
}

}  // namespace

void RegionTool::drag(int32_t row, int32_t ownColumn, bool held) {
    if (!region.active) {
        region.begin(row, ownColumn);
        // A new drag unchooses the old region, so Ctrl+C refuses until this one is let go.
        chosen = false;
    }
    region.moveTo(row, ownColumn);
    if (held) {
        return;
    }
    region.active = false;
    chosen = true;
}

std::string RegionTool::copy(const Level& level, bool cut, bool holding, CellSpan& span) {
    if (!chosen) {
        return "No region: Shift with the right button drags one";
    }
    if (cut && holding) {
        return "Drop the tile you hold before cutting";
    }
    // span is written only after both checks pass; a refusal leaves it and the clipboard as they
    // were.
    span = region.span(level.getColumns());
    copied = copyBlock(level, span);
    pending_ = true;
    return "";
}

std::string RegionTool::copiedWords(bool cut) const {
    return (cut ? "Cut " : "Copied ") + blockSize(copied) + ": Ctrl+V pastes";
}

std::string RegionTool::pasteRefusal(bool holding) const {
    if (copied.empty()) {
        return "Nothing to paste: Ctrl+C copies a region first";
    }
    if (holding) {
        return "Drop the tile you hold before pasting";
    }
    return "";
}

std::string RegionTool::pastedWords(int32_t ownColumn, int32_t row) const {
    return "Pasted " + blockSize(copied) + " at column " + std::to_string(ownColumn) + ", row " +
           std::to_string(row);
}

void RegionTool::drawRegion(Canvas& canvas, const Placement& placement, int32_t columns) const {
    if (region.active || chosen) {
        drawSelection(canvas, region.span(columns), placement, columns, colours::kRegion);
    }
}

void RegionTool::drawPaste(Canvas& canvas, const Level& level, const Placement& placement,
                           Cell cell) const {
    const int32_t columns = level.getColumns();
    const int32_t own = level.ownColumn(cell.column);
    // Rows stop at the level's bottom, and columns stop at the level's width, so no wrapped block
    // is longer than the level.
    for (int32_t r = 0; r < copied.rows && cell.row + r < level.getRows(); ++r) {
        for (int32_t c = 0; c < copied.columns && c < columns; ++c) {
            Tile tile = copied.at(r, c);
            if (tile.type == EMPTY) {
                continue;
            }
            const int32_t x = screenXOf(placement, movedColumn(own, c, columns), columns);
            const int32_t y = kCellSize * (cell.row + r);
            // tile is a copy, so whatever showCurrentFrames changes leaves the clipboard as it
            // was.
            tile.showCurrentFrames();
            canvas.blitSeeThrough(tile, x - tile.box.x, y - tile.box.y, colours::kGhostAlpha);
        }
    }
    CellSpan span;
    span.top = cell.row;
    // Clipped like the tiles: a 4-row block at row 18 of a 20-row level gives bottom min(22, 20) -
    // 1 = 19.
    span.bottom = std::min(cell.row + copied.rows, level.getRows()) - 1;
    span.left = own;
    span.width = std::min(copied.columns, columns);
    drawSelection(canvas, span, placement, columns, colours::kRegion);
}

}  // namespace editor
