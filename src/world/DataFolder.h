#pragma once

#include <string>

// Where the game's files lie. Every file the game reads is named data/..., in its messages too;
// the game opens it there, in the data/ folder of the working directory, whenever there is such
// a folder. Otherwise it opens the data installed with it, found from the executable's own place
// (<prefix>/games/zephlark reads <prefix>/share/games/zephlark/), so that an install under any
// prefix, or a package unpacked anywhere, works from any folder. Running on installed data, the
// player's own levels live in the player's data folder ($XDG_DATA_HOME/zephlark/).
namespace data_folder {

enum class Where {
    WorkingDirectory,  // data/ below the working directory
    Installed,         // the data installed with the game
    Nowhere,           // neither: names stay as they are, and every file is missing
};

struct Location {
    Where where = Where::WorkingDirectory;
    std::string workingData;  // the working directory's data/, as an absolute name
    // The installed data's folder for this executable, ending in '/'; empty when the
    // executable's own place is unknown.
    std::string installed;
};

// Looks for data/ in the working directory, then for the installed data of the executable
// `executable` (an absolute name; empty when unknown).
Location locate(const std::string& executable);

// The running program's own file, read from /proc/self/exe; empty where that can't be read.
std::string ownExecutable();

// The one line that names both places looked, for a game that found neither.
std::string nothingFoundMessage(const Location& location);

// The location every name is opened against from now on. Until one is set the game reads data/
// below the working directory, as it always has.
void use(const Location& location);
const Location& current();

// The name to open for the file `name`: a name under data/ moves into the installed folder when
// the game runs on installed data; every other name stays as it is.
std::string path(const std::string& name);

// The player's own folder for the game's files: $XDG_DATA_HOME/zephlark/, or
// ~/.local/share/zephlark/ when that variable is unset, empty or not an absolute name (the XDG
// base directory rules, xdg::dataFolder), ending in '/'. The home folder is HOME, else the
// account's own. Empty when there is no home folder either.
std::string playerFolder();

}  // namespace data_folder
