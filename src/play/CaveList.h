// The caves the player's game offers on its welcome picture: the levels that come with the game
// and the player's own.
#pragma once

#include <string>
#include <vector>

namespace play {

// The names of the levels in `folder`: its regular files NAME.lvl (not a level's .bak or the
// temporary file of a save), sorted. None when the folder can't be read.
std::vector<std::string> levelsIn(const std::string& folder);

// Every level of the folders, each name once, sorted; `current` is among them even when no
// folder holds it yet (a level that starts as an empty cave).
std::vector<std::string> caveNames(const std::vector<std::string>& folders,
                                   const std::string& current);

// Where the game's levels lie: the data's levels folder, and on installed data also the player's
// own levels folder.
std::vector<std::string> levelFolders();

}  // namespace play
