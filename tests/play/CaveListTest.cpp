/*
 * Checks how the list of playable levels is built. levelsIn gives the base names of the regular
 * files in one folder that end exactly in .lvl, skipping hidden files, other endings and folders.
 * caveNames merges several folders and the level named at launch into one sorted list, each name
 * once. levelFolders supplies those folders, both when run from the source tree and when
 * installed.
 */
#include "play/CaveList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InstalledData.h"
#include "TestDirs.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(CaveList, TheLevelFilesOfAFolderAndNothingElse) {
    TempDir dir;
    for (const char* file :
         {"b.lvl", "a.lvl", "a.lvl.bak", "c.lvl.Xy12Zq", ".hidden.lvl", "notes.txt", "lvl"}) {
        dir.write(file, "empty\n");
    }
    std::filesystem::create_directories(dir.path() / "folder.lvl");
    // A trailing slash gives the same names, and a missing folder gives none without failing.
    EXPECT_EQ(play::levelsIn(dir.path().string()), (Names{"a", "b"}));
    EXPECT_EQ(play::levelsIn(dir.path().string() + "/"), (Names{"a", "b"}));
    EXPECT_EQ(play::levelsIn((dir.path() / "missing").string()), Names{});
}

TEST(CaveList, TheShippedLevelsAndThePlayersOwnEachOnce) {
    TempDir shipped;
    TempDir own;
    shipped.write("level_0.lvl", "");
    shipped.write("level_1.lvl", "");
    own.write("level_1.lvl", "");
    own.write("my_cave.lvl", "");
    const std::vector<std::string> folders{shipped.path().string() + "/", own.path().string()};
    // level_1 lies in both folders, yet it is listed once.
    EXPECT_EQ(play::caveNames(folders, "level_0"), (Names{"level_0", "level_1", "my_cave"}));
    // A level named on the command line that has no file yet is offered too.
    EXPECT_EQ(play::caveNames(folders, "new"), (Names{"level_0", "level_1", "my_cave", "new"}));
}

TEST(CaveList, TheGamesDataFolderHoldsTheShippedLevels) {
    const Names names = play::caveNames(play::levelFolders(), "level_0");
    EXPECT_NE(std::find(names.begin(), names.end(), "level_0"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "level_1"), names.end());
}

// Installed, the game's levels lie beside its data and the player's own in their data folder.
TEST(CaveList, InstalledTheGamesLevelsAndThePlayersOwn) {
    TempDir installed;
    installed.write("levels/level_0.lvl", "");
    installed.write("levels/level_1.lvl", "");
    // With InstalledGame in place, levelFolders finds the shipped levels under levels and the
    // player's in playerLevels, and level_1, found in both, is again listed once.
    InstalledGame game(installed.path());
    const fs::path own = game.playerLevels();
    fs::create_directories(own);
    std::ofstream(own / "my_cave.lvl") << "";
    std::ofstream(own / "level_1.lvl") << "";
    EXPECT_EQ(play::caveNames(play::levelFolders(), "level_0"),
              (Names{"level_0", "level_1", "my_cave"}));
}

}  // namespace
