#pragma once

// Runs the code under test as the installed game does: its data read from a folder of its own
// instead of data/ below the working directory, the player's folder inside a temporary
// XDG_DATA_HOME. Everything is as it was once the guard goes.

#include <filesystem>
#include <string>

#include "ScopedVariable.h"
#include "TestDirs.h"
#include "world/DataFolder.h"

class ScopedDataFolder {
public:
    explicit ScopedDataFolder(const data_folder::Location& location)
        : previous_(data_folder::current()) {
        data_folder::use(location);
    }
    ~ScopedDataFolder() { data_folder::use(previous_); }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

private:
    data_folder::Location previous_;
};

// The game on installed data at `installed` (a folder laid out as data/ is), with
// XDG_DATA_HOME at home()/share.
class InstalledGame {
public:
    explicit InstalledGame(const std::filesystem::path& installed)
        : dataHome_("XDG_DATA_HOME", (home_.path() / "share").c_str()),
          folder_(locationAt(installed)) {}

    const std::filesystem::path& home() const { return home_.path(); }
    // The player's level folder the game should use.
    std::filesystem::path playerLevels() const { return home_.path() / "share/zephlark/levels"; }

private:
    static data_folder::Location locationAt(const std::filesystem::path& installed) {
        data_folder::Location location;
        location.where = data_folder::Where::Installed;
        location.installed = installed.string() + "/";
        return location;
    }

    TempDir home_;
    ScopedVariable dataHome_;
    ScopedDataFolder folder_;
};
