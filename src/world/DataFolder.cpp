/*
 * Finds where the game's data lies and maps data/... names onto it. locate checks the working
 * directory's data/ first, then the installed folder derived from the executable's path. use
 * stores the chosen Location in one process-wide static that path and current read; until use is
 * called, that static is a default Location on the working directory. playerFolder finds the
 * player's own folder from HOME or the password database.
 */
#include "world/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "world/XdgFolders.h"

// From the installed executable's folder to the installed data, set by the install rules.
#ifndef ZEPHLARK_DATA_FROM_EXECUTABLE
#error "ZEPHLARK_DATA_FROM_EXECUTABLE must name the installed data relative to the executable"
#endif

namespace data_folder {

namespace {

constexpr char kDataPrefix[] = "data/";
constexpr size_t kDataPrefixLength = sizeof kDataPrefix - 1;

bool isDirectory(const std::string& name) {
    struct stat status;
    return ::stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

Location& chosen() {
    static Location location;
    return location;
}

}  // namespace

Location locate(const std::string& executable) {
    Location found;
    std::error_code failed;
    const std::filesystem::path here = std::filesystem::current_path(failed);
    // When the working directory can't be read, the relative data/ is used in place of an absolute
    // name.
    found.workingData = failed ? std::string(kDataPrefix) : withSlash((here / "data").string());
    if (!executable.empty()) {
        const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
        found.installed =
            withSlash((folder / ZEPHLARK_DATA_FROM_EXECUTABLE).lexically_normal().string());
    }
    // The check is relative: a data/ below the working directory wins over the installed data.
    if (isDirectory("data")) {
        found.where = Where::WorkingDirectory;
    } else if (!found.installed.empty() && isDirectory(found.installed)) {
        found.where = Where::Installed;
    } else {
        found.where = Where::Nowhere;
    }
    return found;
}

std::string ownExecutable() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string() : self.string();
}

std::string nothingFoundMessage(const Location& location) {
    const std::string installed = location.installed.empty()
                                      ? "the installed data (the game's own place is unknown)"
                                      : location.installed;
    return "No game data: looked for " + location.workingData + " and " + installed;
}

void use(const Location& location) {
    chosen() = location;
}

const Location& current() {
    return chosen();
}

std::string path(const std::string& name) {
    const Location& location = chosen();
    // Only names starting with data/ move. With installed set to /opt/game/share/,
    // data/images/a.png becomes /opt/game/share/images/a.png.
    if (location.where != Where::Installed ||
        name.compare(0, kDataPrefixLength, kDataPrefix) != 0) {
        return name;
    }
    return location.installed + name.substr(kDataPrefixLength);
}

std::string playerFolder() {
    // The home folder: HOME, else the account's own from the password database.
    const char* home = std::getenv("HOME");
    // A HOME that is unset or not absolute is ignored. home can still end up null, and it is
    // passed to xdg::dataFolder as is.
    if (home == nullptr || home[0] != '/') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    return xdg::dataFolder(std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace data_folder
