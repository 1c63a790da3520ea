#pragma once

#include <cstdint>

#include "canvas/Colour.h"

// The colours of the marks drawn over the cave, one table for the studio (its marks, its map,
// the way drawn over the cave) and the checker's map picture: bright marks on dark edges, each
// legible on rock and on the open cave alike. A graded way takes its colour from
// pilot::wayShade instead, and the tightest column the hardest grade's shade, pilot::wayShade(0),
// in both.
namespace colours {

// How see-through a ghost is (the brush or the tile carried over the cell under the pointer,
// the copied block where Ctrl+V would put it): enough of the cave shows through to tell it from
// placed tiles.
constexpr uint8_t kGhostAlpha = 120;

constexpr Colour kShade{20, 18, 43};             // the dark: the brush's tray, edges, the strip
constexpr Colour kErase{255, 84, 84};            // where the left button would empty cells
constexpr Colour kChosen{255, 179, 71};          // the rectangle dragged, the brush's swatch
constexpr Colour kRegion{90, 190, 255};          // the region Ctrl+C copies, the block to paste
constexpr Colour kPaletteEdge{122, 104, 214};    // the palette's and the map strip's top edge
constexpr Colour kPointedSwatch{236, 232, 250};  // the swatch under the pointer, the view's frame
constexpr Colour kGrid{96, 90, 150};             // the edit view's dashes on the cells' borders
constexpr Colour kBlocked{255, 60, 60};          // the column that stops every flight
constexpr Colour kBlockedEdge{40, 0, 0};         // the dark edge of the crash cells' marks
constexpr Colour kWay{110, 250, 210};            // the way the pilot found, and the map's glow
constexpr Colour kWayShadow{10, 40, 40};         // the dark edge of the way's line over the cave
constexpr Colour kNarrowest{255, 226, 80};       // the post where the way is narrowest
constexpr Colour kCrash{255, 150, 0};            // the cells the last flights crash into
constexpr Colour kMapCave{52, 58, 92};           // the studio's map: its open cave
constexpr Colour kMapRock{196, 176, 150};        // and its rock

// The checker's map picture blends its way into the tiles' own pictures rather than drawing a
// line: a paler glow with a bright edge, and its narrowest post a touch warmer than the studio's.
constexpr Colour kPictureWay{100, 240, 200};
constexpr Colour kPictureWayEdge{180, 255, 230};
constexpr Colour kPictureNarrowest{255, 230, 80};
constexpr Colour kProblem{255, 50, 60};  // a cell whose word the level file got wrong

}  // namespace colours
