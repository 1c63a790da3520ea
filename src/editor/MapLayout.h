// Where the studio's map (M) stands in the window: a band along the bottom, a line for the
// column numbers above the level's picture, kMapCell pixels a cell. The map itself is
// MapStrip.h; the end-to-end screen probe reads the same places.
#pragma once

#include <cstdint>

#include "world/Playfield.h"
#include "world/Rect.h"

namespace editor {

constexpr int32_t kMapCell = 11;  // a level cell's side on the map: 64 columns leave a margin
constexpr int32_t kMapNumbersLine = 12;  // the column numbers' line above the picture
constexpr int32_t kMapMargin = 2;

// The level's picture on the map, for a level of `rows` by `columns`, centred at the bottom.
constexpr Rect mapPicture(int32_t rows, int32_t columns) {
    return Rect{(playfield::kScreenWidth - columns * kMapCell) / 2,
                playfield::kScreenHeight - kMapMargin - rows * kMapCell, columns * kMapCell,
                rows * kMapCell};
}

// The band the map takes, the whole width of the window from the numbers' line down.
constexpr Rect mapBand(int32_t rows, int32_t columns) {
    const int32_t top = mapPicture(rows, columns).y - kMapNumbersLine - kMapMargin;
    return Rect{0, top, playfield::kScreenWidth, playfield::kScreenHeight - top};
}

}  // namespace editor
