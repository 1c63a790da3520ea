// The XDG base directory rules for the player's own files: a base folder is the one its variable
// names when that is an absolute name, else its default below the home folder; the game keeps
// its files in a folder of its own there, and makes the folders it needs readable by the player
// alone.
#pragma once

#include <string>

namespace xdg {

// The game's folder in the player's data ($XDG_DATA_HOME/zephlark/, else
// ~/.local/share/zephlark/) for these values of XDG_DATA_HOME and of the home folder (either may
// be null; each counts only as an absolute name). Ends in '/'; empty when neither counts.
std::string dataFolder(const char* dataHome, const char* home);

// The same in the player's state ($XDG_STATE_HOME/zephlark/, else ~/.local/state/zephlark/).
std::string stateFolder(const char* stateHome, const char* home);

// Makes every folder on the way to the file or folder `name` (each name up to a '/'), from the
// root down, with mode 0700; those that exist stay as they are. Returns an empty text, or the
// reason it could not.
std::string makeFoldersFor(const std::string& name);

}  // namespace xdg
