// The 37 kinds of tile a level is made of, in the order of their values: the empty tile, then
// every shape in each of its four rotations.
#pragma once

#include <string>
#include <vector>

#include "generator/TileShapes.h"

namespace asset_gen {

// The shapes and their rotations are the game's own (src/generator/TileShapes.h).
using Shape = generator::Shape;
using generator::kRotations;
using generator::kShapes;
using generator::shapeName;
using generator::tileName;

constexpr int kTileTypes = 1 + kShapes * kRotations;

struct TileType {
    std::string name;     // lower case, e.g. "slope_moderate_180"; names the tile's files
    std::string keyword;  // the name in upper case, e.g. "SLOPE_MODERATE_180"
    int value = 0;
};

// All 37 kinds, indexed by value.
const std::vector<TileType>& tileTypes();

constexpr const char* kEmptyTileName = "empty";

// Where a tile's description and picture go below the content root.
std::string tileFilePath(const std::string& name);
std::string tileSheetPath(const std::string& name);

}  // namespace asset_gen
