#pragma once

#include "render/Colour.h"

// The studio's colours, for its marks over the cave: bright lines on dark edges, so that each
// reads on rock and on the open cave alike.
namespace editor {

constexpr Colour kShade{20, 18, 43};           // the dark: the brush's tray, edges, the strip
constexpr Colour kErase{255, 84, 84};          // where the left button would empty cells
constexpr Colour kChosen{255, 179, 71};        // the rectangle dragged, the brush's swatch
constexpr Colour kRegion{90, 190, 255};        // the region Ctrl+C copies, the block to paste
constexpr Colour kPaletteEdge{122, 104, 214};  // the palette strip's top edge
constexpr Colour kPointedSwatch{236, 232, 250};
constexpr Colour kGrid{96, 90, 150};     // the edit view's dashes on the cells' borders
constexpr Colour kBlocked{255, 60, 60};  // the column that stops every flight
constexpr Colour kBlockedEdge{40, 0, 0};
constexpr Colour kWay{110, 250, 210};  // the way the pilot found
constexpr Colour kWayEdge{10, 40, 40};
constexpr Colour kNarrowest{255, 226, 80};  // the post where the way is narrowest
constexpr Colour kCrash{255, 150, 0};       // the cells the last flights crash into
constexpr Colour kMapCave{52, 58, 92};      // the map's open cave
constexpr Colour kMapRock{196, 176, 150};   // and its rock

}  // namespace editor
