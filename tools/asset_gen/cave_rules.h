// The cave builder of the shipped levels is the game's own (src/generator/CaveBuilder.h): the
// generator of new caves follows the same rules.
#pragma once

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

}  // namespace asset_gen
