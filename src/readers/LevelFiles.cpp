#include "readers/LevelFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "readers/LevelReader.h"
#include "readers/LevelWriter.h"
#include "world/DataFolder.h"

namespace {

bool onInstalledData() {
    return data_folder::current().where == data_folder::Where::Installed;
}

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
    if (folder.empty() || fileName.compare(0, folder.size(), folder) != 0) {
        return {};
    }
    // Every folder on the way, from the root down; those that exist stay as they are.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return "can't make the folder " + part + ": " + std::strerror(errno);
        }
    }
    return {};
}
