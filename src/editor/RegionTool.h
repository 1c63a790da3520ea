#pragma once

#include <cstdint>
#include <string>

#include "editor/CellTools.h"
#include "editor/LevelView.h"
#include "editor/RectangleSelection.h"
#include "world/Level.h"

class Canvas;

// The studio's region and its clipboard: Shift with the right button drags a region over the
// cells, chosen once let go; Ctrl+C copies its cells and Ctrl+X cuts them; Ctrl+V pastes the
// copied block with its corner at the pointer's cell, and until then the block follows the
// pointer. The editor makes a cut's emptying and a paste one step of the history each.
namespace editor {

class RegionTool {
public:
    RectangleSelection region;
    bool chosen = false;  // let go, the region stays chosen for Ctrl+C and Ctrl+X
    CellBlock copied;

    // Whether the right button is dragging the region now.
    bool dragging() const { return region.active; }
    // The region dragged to the cell (its row, its level's own column) while the right button
    // is held; let go, it is chosen.
    void drag(int32_t row, int32_t ownColumn, bool held);

    // Ctrl+C (`cut` false) and Ctrl+X: the region's cells copied, the block then following the
    // pointer. Refused, with the reason, while no region is chosen, and a cut while a tile is
    // held; else the empty string, and `span` holds the cells a cut empties.
    std::string copy(const Level& level, bool cut, bool holding, CellSpan& span);
    // What Ctrl+C or Ctrl+X says when it has copied.
    std::string copiedWords(bool cut) const;

    // Why Ctrl+V pastes nothing now (nothing copied, a tile held), or the empty string.
    std::string pasteRefusal(bool holding) const;
    // What Ctrl+V says when it has pasted at the level's own column and row.
    std::string pastedWords(int32_t ownColumn, int32_t row) const;
    // The block has been pasted, or the hand has gone on to other work: it follows the pointer
    // no more.
    void putAway() { pending_ = false; }
    // Whether the copied block follows the pointer.
    bool pasteShown() const { return pending_ && !copied.empty(); }

    // The region's frame, while it is dragged or chosen.
    void drawRegion(Canvas& canvas, const Placement& placement, int32_t columns) const;
    // The copied block see-through where Ctrl+V would put it, its corner at the cell, and the
    // frame of every cell it lands on, the empty ones too.
    void drawPaste(Canvas& canvas, const Level& level, const Placement& placement,
                   Cell cell) const;

private:
    bool pending_ = false;  // copied or cut, not pasted yet
};

}  // namespace editor
