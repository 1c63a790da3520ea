/*
 * Lists level names for the welcome screen. levelsIn scans one folder for regular files with the
 * level extension and strips that extension. caveNames merges the lists of several folders with
 * the current level, sorts them and drops duplicates, and levelFolders chooses which folders are
 * scanned.
 */
#include "play/CaveList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "world/DataFolder.h"

namespace play {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    // The name must be strictly longer than the ending, so a file named only the extension is no
    // level.
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<std::string> levelsIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    const std::string extension = kLevelExtension;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string file = entry->d_name;
        // Names starting with a dot are skipped as hidden, and a backup with a further suffix
        // fails the ending test.
        if (file[0] == '.' || !endsWith(file, extension)) {
            continue;
        }
        struct stat status;
        const std::string path =
            (folder.empty() || folder.back() == '/' ? folder : folder + "/") + file;
        // stat follows links, so a link to a regular file counts; folders and entries that can't
        // be examined are skipped.
        if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        names.push_back(file.substr(0, file.size() - extension.size()));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> caveNames(const std::vector<std::string>& folders,
                                   const std::string& current) {
    std::vector<std::string> names;
    for (const std::string& folder : folders) {
        const std::vector<std::string> here = levelsIn(folder);
        names.insert(names.end(), here.begin(), here.end());
    }
    if (!current.empty()) {
        names.push_back(current);
    }
    std::sort(names.begin(), names.end());
    // unique only drops equal neighbours, so the sort before it is needed; a level found in two
    // folders then appears once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> levelFolders() {
    std::vector<std::string> folders{data_folder::path(kLevelDirectory)};
    if (data_folder::current().where == data_folder::Where::Installed) {
        const std::string own = playerLevelFolder();
        if (!own.empty()) {
            folders.push_back(own);
        }
    }
    return folders;
}

}  // namespace play
