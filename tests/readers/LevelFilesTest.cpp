// Where levels are read and saved: data/levels/ from a folder that holds data/; on installed
// data, the player's own copy first and every save into the player's folder. The readers read
// installed data from any folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "InstalledData.h"
#include "TestDirs.h"
#include "readers/EntityReader.h"
#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"

namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The type lines of the level <name> filled as the game fills it.
std::vector<int> typesOf(const std::string& name, std::string* output = nullptr) {
    captureStdout();
    Level level(8, 64, TileReader());
    LevelReader().populateLevel(name, level, nullptr);
    const std::string out = capturedStdout();
    if (output != nullptr) {
        *output = out;
    }
    return typeLines(out);
}

TEST(LevelFiles, FromAFolderWithDataLevelsAreReadAndSavedThereAsAlways) {
    TempDir home;
    const ScopedVariable dataHome("XDG_DATA_HOME", (home.path() / "share").c_str());
    EXPECT_EQ(levelFileToRead("level_0"), "data/levels/level_0.lvl");
    EXPECT_EQ(levelFileToSave("my_cave"), "data/levels/my_cave.lvl");
    EXPECT_EQ(makeLevelFolderFor(levelFileToSave("my_cave")), "");
    EXPECT_FALSE(fs::exists(home.path() / "share")) << "no player's folder is made";
}

TEST(LevelFiles, OnInstalledDataThePlayersCopyComesFirstAndSavesGoToThePlayersFolder) {
    const InstalledGame installed(fs::current_path() / "data");
    const std::string own = (installed.playerLevels() / "level_0.lvl").string();
    EXPECT_EQ(playerLevelFolder(), installed.playerLevels().string() + "/");
    EXPECT_EQ(levelFileToSave("level_0"), own);
    EXPECT_EQ(levelFileToRead("level_0"), "data/levels/level_0.lvl") << "no copy of the player's";

    // The first save makes the folders, for the player alone.
    EXPECT_EQ(makeLevelFolderFor(own), "");
    EXPECT_TRUE(fs::is_directory(installed.playerLevels()));
    for (const fs::path& made : {installed.home() / "share", installed.home() / "share/zephlark",
                                 installed.playerLevels()}) {
        EXPECT_EQ(modeOf(made), 0700u) << made;
    }
    EXPECT_EQ(makeLevelFolderFor(own), "") << "a folder that exists is fine";

    std::ofstream(own) << "square_0\n";
    EXPECT_EQ(levelFileToRead("level_0"), own);
    EXPECT_EQ(levelFileToRead("level_1"), "data/levels/level_1.lvl");

    // The round reads the player's copy: its one word fills every cell.
    EXPECT_EQ(typesOf("level_0"), std::vector<int>(512, static_cast<int>(SQUARE_0)));
}

TEST(LevelFiles, AFolderThatCantBeMadeIsReportedWithItsReason) {
    const InstalledGame installed(fs::current_path() / "data");
    std::ofstream(installed.home() / "share") << "a file where a folder should be";
    const std::string why = makeLevelFolderFor(levelFileToSave("my_cave"));
    EXPECT_NE(why.find("can't make the folder " + (installed.home() / "share/zephlark").string()),
              std::string::npos)
        << why;
    EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
}

// From a folder without data/, the installed data is read as the game reads it from the
// project's root; the messages keep naming data/....
TEST(LevelFiles, InstalledDataIsReadFromAnyFolder) {
    const std::vector<int> atHome = typesOf("level_1");
    ASSERT_EQ(atHome.size(), 512u);
    const Entity robotAtHome = EntityReader().getEntity("robot");

    TempDir elsewhere;
    const InstalledGame installed(fs::current_path() / "data");
    const ScopedWorkingDir inside(elsewhere.path());
    EXPECT_EQ(typesOf("level_1"), atHome);
    const Entity robot = EntityReader().getEntity("robot");
    EXPECT_EQ(robot.box.w, robotAtHome.box.w);
    EXPECT_EQ(robot.box.h, robotAtHome.box.h);
    EXPECT_EQ(robot.blocks.size(), robotAtHome.blocks.size());
    EXPECT_EQ(TileReader().getTile("slope_gradual_90").type, SLOPE_GRADUAL_90);

    std::string out;
    typesOf("no_such_level", &out);
    EXPECT_EQ(out, "Unable to open data/levels/no_such_level.lvl\n");
}

}  // namespace
