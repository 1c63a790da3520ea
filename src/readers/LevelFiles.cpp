/*
 * Chooses a level's file: on installed data the player's copy is read when it exists and saves
 * always go to the player's folder; otherwise both use the data/levels name from levelFileName.
 */
#include "readers/LevelFiles.h"

#include <sys/stat.h>

#include "readers/LevelReader.h"
#include "readers/LevelWriter.h"
#include "world/DataFolder.h"
#include "world/XdgFolders.h"

namespace {

bool onInstalledData() {
    return data_folder::current().where == data_folder::Where::Installed;
}

// Empty when the player has no folder; levelFileToRead then skips it and levelFileToSave returns
// it as it is.
std::string playerLevelFile(const std::string& name) {
    const std::string folder = playerLevelFolder();
    return folder.empty() ? std::string() : folder + name + kLevelExtension;
}

}  // namespace

std::string playerLevelFolder() {
    const std::string folder = data_folder::playerFolder();
    return folder.empty() ? std::string() : folder + "levels/";
}

std::string levelFileToRead(const std::string& name) {
    if (onInstalledData()) {
        const std::string own = playerLevelFile(name);
        struct stat status;
        // Any stat failure, not only a missing file, falls back to the installed file.
        if (!own.empty() && ::stat(own.c_str(), &status) == 0) {
            return own;
        }
    }
    return levelFileName(name);
}

std::string levelFileToSave(const std::string& name) {
    if (onInstalledData()) {
        return playerLevelFile(name);
    }
    return levelFileName(name);
}

std::string makeLevelFolderFor(const std::string& fileName) {
    const std::string folder = playerLevelFolder();
    // Only a name inside the player's level folder gets its folder made; any other, such as
    // data/levels/<name>.lvl, returns an empty text and makes nothing.
    if (folder.empty() || fileName.compare(0, folder.size(), folder) != 0) {
        return {};
    }
    return xdg::makeFoldersFor(folder);
}
