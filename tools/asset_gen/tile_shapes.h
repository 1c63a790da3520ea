// Where each kind of tile is solid: the game's own table (src/generator/TileShapes.h), which the
// level builder reads too, so the rock a player sees is exactly the rock the cave is built from.
#pragma once

#include "generator/TileShapes.h"
#include "tile_types.h"

namespace asset_gen {

using generator::depthAt;
using generator::Outline;
using generator::outlineOf;
using generator::solidAt;

}  // namespace asset_gen
