/*
 * Builds the names of the game's data and state folders from the XDG variables and the home
 * folder, and makes the folders leading to a file. Both names follow gameFolder's rule: an
 * absolute variable wins, else an absolute home, else an empty name.
 */
#include "world/XdgFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace xdg {

namespace {

constexpr char kGameFolder[] = "zephlark/";

bool absolute(const char* name) {
    return name != nullptr && name[0] == '/';
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// The rule both base folders follow: the variable's folder, or the default below home.
std::string gameFolder(const char* variable, const char* home, const char* belowHome) {
    if (absolute(variable)) {
        return withSlash(variable) + kGameFolder;
    }
    if (!absolute(home)) {
        return {};
    }
    return withSlash(home) + belowHome + kGameFolder;
}

}  // namespace

std::string dataFolder(const char* dataHome, const char* home) {
    return gameFolder(dataHome, home, ".local/share/");
}

std::string stateFolder(const char* stateHome, const char* home) {
    return gameFolder(stateHome, home, ".local/state/");
}

std::string makeFoldersFor(const std::string& name) {
    // Starting at 1 skips a leading '/'. For "/a/b/f" it makes "/a", then "/a/b", and never
    // "/a/b/f" itself.
    for (size_t slash = name.find('/', 1); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
        const std::string part = name.substr(0, slash);
        // A folder that already exists is passed over; any other failure stops the walk and
        // returns errno's text.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return "can't make the folder " + part + ": " + std::strerror(errno);
        }
    }
    return {};
}

}  // namespace xdg
