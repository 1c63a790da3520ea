#pragma once

#include <string>

// Where a level's file lies. From a folder that holds data/, a level is read from and saved to
// data/levels/<name>.lvl, as it always was. On installed data the player's own copy comes first:
// the level is read from <player folder>/levels/<name>.lvl when that file exists and from the
// installed data/levels/<name>.lvl otherwise, and Ctrl+S writes into the player's folder, never
// into the installed data.

// The level the game plays, and the studio and the checker open, when no level is named.
inline constexpr char kDefaultLevel[] = "level_0";

// The file a round reads the level <name> from.
std::string levelFileToRead(const std::string& name);

// The file Ctrl+S writes the level <name> to; empty on installed data when the player has no
// home folder to keep levels in.
std::string levelFileToSave(const std::string& name);

// The player's level folder ($XDG_DATA_HOME/zephlark/levels/, ending in '/'); empty without a
// home folder.
std::string playerLevelFolder();

// Makes the folder that `fileName` (a name from levelFileToSave) goes into, when that is the
// player's level folder and it is missing, with the folders above it: mode 0700, as the XDG
// rules ask. The game's own data/levels is never made. Returns an empty text, or the reason it
// could not.
std::string makeLevelFolderFor(const std::string& fileName);
