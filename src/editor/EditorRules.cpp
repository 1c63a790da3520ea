/*
 * Pointer-to-cell arithmetic, brush cycling and the timing of held step keys, with no window
 * involved.
 */
#include "editor/EditorRules.h"

#include <algorithm>

#include "world/Wrapping.h"

namespace editor {

int32_t cellIndexAt(int32_t pixel, int32_t count) {
    // Division truncates toward zero, so pixels -63 to 63 all give cell 0 before the clamp; a
    // count of 0 still yields 0.
    return std::clamp(pixel / kCellSize, 0, std::max(count - 1, 0));
}

Cell cellUnderMouse(int32_t mouseX, int32_t mouseY, int32_t rows, int32_t columns) {
    Cell cell;
    cell.row = cellIndexAt(mouseY, rows);
    cell.column = cellIndexAt(mouseX, columns);
    return cell;
}

TileType cycledBrushType(int32_t type, bool comma, bool period) {
    if (comma) {
        return static_cast<TileType>(type == EMPTY ? kLastBrushType
                                                   : wrapIndex(int64_t{type} - 1, kBrushTypeCount));
    }
    if (period) {
        return static_cast<TileType>(
            type == kLastBrushType ? EMPTY : wrapIndex(int64_t{type} + 1, kBrushTypeCount));
    }
    return static_cast<TileType>(type);
}

bool HeldKeySteps::step(int32_t key, uint32_t now) {
    if (key != key_) {
        key_ = key;
        pressedAt_ = now;
        // The first repeat comes 525 ms after the press: the 400 ms delay plus one 125 ms step.
        nextAfter_ = kDelayMs + kEveryMs;
        return key != 0;
    }
    const uint32_t held = now - pressedAt_;
    if (key == 0 || held < nextAfter_) {
        return false;
    }
    // After a long frame the repeats go on from now: none are made up.
    nextAfter_ += kEveryMs;
    // Example: next due at 525 ms but held 900 ms already; 650 is still past, so the next comes at
    // 1025.
    if (nextAfter_ <= held) {
        nextAfter_ = held + kEveryMs;
    }
    return true;
}

}  // namespace editor
