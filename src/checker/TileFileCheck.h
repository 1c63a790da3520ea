#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checker/LevelCheck.h"
#include "readers/BlockGrammar.h"
#include "readers/ReadProblem.h"
#include "world/TileType.h"

namespace level_check {

// What the check of one tile file found: the problems to report, the reader's problems they
// already say, and the frames the file keeps, to be checked against its picture.
struct TileFileCheck {
    std::vector<Problem> problems;
    std::vector<ReadProblem> handled;
    std::vector<PlacedFrame> frames;
};

// The tile file `name` read once more by the game's tile reader, this time noting where its
// parts stand (the level's cells read it as well, and found the same): the file the level
// (`levelFile`) first names at `firstUse` for a tile of type `named`, in a game of tiles
// `tileSize` pixels a side.
TileFileCheck checkTileFileOf(const std::string& name, TextPosition firstUse, TileType named,
                              const std::string& levelFile, int32_t tileSize);

}  // namespace level_check
