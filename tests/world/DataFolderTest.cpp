// Where the game finds its data: data/ in the working directory first, else the data installed
// with it, found from the executable's own place; and the player's own folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "InstalledData.h"
#include "ScopedVariable.h"
#include "TestDirs.h"
#include "world/DataFolder.h"

namespace fs = std::filesystem;

namespace {

using data_folder::Where;

// A prefix laid out as an install: <prefix>/games/zephlark and <prefix>/share/games/zephlark/.
struct FakeInstall {
    // Only folders are made. The executable is just a name under <prefix>/games with no file
    // behind it, and the data folder holds an empty levels folder.
    explicit FakeInstall(const fs::path& prefix) : prefix(prefix) {
        fs::create_directories(prefix / "games");
        fs::create_directories(prefix / "share/games/zephlark/levels");
    }
    std::string executable() const { return (prefix / "games/zephlark").string(); }
    // Ends in a slash, the form in which locate reports folders.
    std::string data() const { return (prefix / "share/games/zephlark").string() + "/"; }
    fs::path prefix;
};

TEST(DataFolder, TheWorkingDirectorysDataComesFirstThenTheInstalledData) {
    TempDir dir;
    const FakeInstall install(dir.path() / "usr");
    fs::create_directories(dir.path() / "with/data");
    fs::create_directories(dir.path() / "without");
    dir.write("plain-file/data", "a file named data is no data folder");
    // Expected working-data names are built from the resolved temporary folder, because locate
    // reports the working directory in that form.
    const fs::path real = fs::canonical(dir.path());
    struct Case {
        const char* where;
        std::string executable;
        Where expected;
    };
    // A data folder in the working directory wins even with no executable name. A plain file named
    // data does not count. An executable under a prefix with no share/games/zephlark finds
    // nothing.
    const Case cases[] = {
        {"with", install.executable(), Where::WorkingDirectory},
        {"with", "", Where::WorkingDirectory},
        {"without", install.executable(), Where::Installed},
        {"plain-file", install.executable(), Where::Installed},
        {"without", (real / "elsewhere/games/zephlark").string(), Where::Nowhere},
        {"without", "", Where::Nowhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " " + c.executable);
        const ScopedWorkingDir inside(dir.path() / c.where);
        const data_folder::Location found = data_folder::locate(c.executable);
        EXPECT_EQ(found.where, c.expected);
        EXPECT_EQ(found.workingData, (real / c.where / "data").string() + "/");
        // From <prefix>/games/zephlark, two parent_path steps reach <prefix>, and the installed
        // data is expected beside it.
        if (!c.executable.empty()) {
            EXPECT_EQ(found.installed,
                      (fs::path(c.executable).parent_path().parent_path() / "share/games/zephlark")
                              .string() +
                          "/");
        }
    }
}

// Wherever the prefix: the data is found from the executable's own folder.
TEST(DataFolder, TheInstalledDataLiesBesideTheExecutablesFolderUnderAnyPrefix) {
    for (const char* executable : {"/usr/games/zephlark", "/opt/zephlark/games/zephlark",
                                   "/tmp/x/root/usr/games/zephlark"}) {
        // These paths need not exist, because only the installed name is checked. It is worked out
        // from the executable's name alone: /opt/zephlark/games/zephlark gives
        // /opt/zephlark/share/games/zephlark/.
        const data_folder::Location found = data_folder::locate(executable);
        const std::string prefix = fs::path(executable).parent_path().parent_path().string();
        EXPECT_EQ(found.installed, prefix + "/share/games/zephlark/") << executable;
    }
}

TEST(DataFolder, FindingNothingNamesBothPlacesLookedIn) {
    data_folder::Location nowhere;
    nowhere.where = Where::Nowhere;
    nowhere.workingData = "/home/pat/Desktop/data/";
    nowhere.installed = "/opt/z/share/games/zephlark/";
    EXPECT_EQ(data_folder::nothingFoundMessage(nowhere),
              "No game data: looked for /home/pat/Desktop/data/ and /opt/z/share/games/zephlark/");
    // With no installed name known, the message says the game's own place is unknown rather than
    // naming an empty path.
    nowhere.installed.clear();
    EXPECT_EQ(data_folder::nothingFoundMessage(nowhere),
              "No game data: looked for /home/pat/Desktop/data/ and the installed data (the "
              "game's own place is unknown)");
}

TEST(DataFolder, OnlyNamesUnderDataMoveIntoTheInstalledData) {
    {
        // With the data installed here, only names that begin with data/ are moved under it.
        // database/x only shares the letters, a bare data has no slash, and absolute or other
        // relative names are left as given.
        const InstalledGame installed("/usr/share/games/zephlark");
        const struct {
            const char* name;
            std::string opened;
        } cases[] = {
            {"data/tiles/square_0.til", "/usr/share/games/zephlark/tiles/square_0.til"},
            {"data/images/icon.png", "/usr/share/games/zephlark/images/icon.png"},
            {"/home/pat/.local/share/zephlark/levels/a.lvl",
             "/home/pat/.local/share/zephlark/levels/a.lvl"},
            {"map.png", "map.png"},
            {"database/x", "database/x"},
            {"data", "data"},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(data_folder::path(c.name), c.opened) << c.name;
        }
    }
    // From a folder with data/, as the game always ran, every name stays as it is.
    data_folder::Location here;
    // With a default Location in force, no name is moved.
    const ScopedDataFolder working(here);
    EXPECT_EQ(data_folder::path("data/tiles/square_0.til"), "data/tiles/square_0.til");
}

// The XDG base directory rules: $XDG_DATA_HOME when it is an absolute name, else
// ~/.local/share.
TEST(DataFolder, ThePlayersFolderFollowsTheXdgRules) {
    // The account's home from the password database is the expected fallback when neither variable
    // is set. A slash is added unless it already ends with one.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string account = user->pw_dir;
    // A trailing slash in XDG_DATA_HOME is not doubled. An empty or relative XDG_DATA_HOME is
    // ignored in favour of ~/.local/share.
    const struct {
        const char* dataHome;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/srv/pat/share", "/home/pat", "/srv/pat/share/zephlark/"},
        {"/srv/pat/share/", "/home/pat", "/srv/pat/share/zephlark/"},
        {nullptr, "/home/pat", "/home/pat/.local/share/zephlark/"},
        {"", "/home/pat/", "/home/pat/.local/share/zephlark/"},
        {"relative/share", "/home/pat", "/home/pat/.local/share/zephlark/"},
        {nullptr, nullptr, account + (account.back() == '/' ? "" : "/") + ".local/share/zephlark/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dataHome ? c.dataHome : "(unset)") + ", HOME " +
                     (c.home ? c.home : "(unset)"));
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(data_folder::playerFolder(), c.folder);
    }
}

TEST(DataFolder, TheRunningProgramKnowsItsOwnFile) {
    const std::string self = data_folder::ownExecutable();
    ASSERT_FALSE(self.empty());
    // The name of the test program itself, which runs as world_tests.
    EXPECT_EQ(fs::path(self).filename(), "world_tests");
    EXPECT_TRUE(fs::is_regular_file(self));
}

}  // namespace
