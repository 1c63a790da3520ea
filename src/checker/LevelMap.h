// The level checker's map: the whole level as the game draws it, a cell's picture per 64
// pixels, with the way through that the pilot found drawn over it and the problem cells
// marked. Drawn without a window, written with the game's PNG writer.
#pragma once

#include <string>

#include "checker/LevelCheck.h"
#include "checker/Picture.h"

namespace level_check {

// The map of a checked level: its columns x tile size wide and its rows x tile size high.
Image drawMap(const Report& report);

// Draws the map and writes it as a PNG file. Returns false and says why in `error` when it
// can't be written.
bool writeMap(const Report& report, const std::string& path, std::string& error);

}  // namespace level_check
