// The cave builder of the shipped levels is the game's own (src/generator/CaveBuilder.h): the
// generator of new caves follows the same rules.
#pragma once

#include "flight/Flight.h"
#include "generator/CaveBuilder.h"
#include "tile_types.h"

namespace asset_gen {

using generator::buildCave;
using generator::CavePlan;
using generator::CellArea;
using generator::checkCave;
using generator::fall;
using generator::flat;
using generator::LevelGrid;
using generator::levelText;
using generator::Ornament;
using generator::rise;
using generator::Step;

// The open sky around the robot's start (its cell flight::kStartColumn, flight::kStartRow): from
// the level's first column to the fourth past the start's, from the row above the start cell to
// the second below it.
constexpr CellArea kSkyAroundTheStart{0, flight::kStartColumn + 4, flight::kStartRow - 1,
                                      flight::kStartRow + 2};

}  // namespace asset_gen
