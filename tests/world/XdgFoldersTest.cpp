// The XDG base directory rules, for the player's levels and bests alike.
#include "world/XdgFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "TestDirs.h"

namespace fs = std::filesystem;

namespace {

// Each base folder is its variable's when that is an absolute name, else its default below an
// absolute home.
TEST(XdgFolders, TheVariableWhenAbsoluteElseTheDefaultBelowHome) {
    // Each case gives the variable's value and HOME, either possibly unset as null, and the data
    // and state folders expected; both folders follow the same rule.
    struct Case {
        const char* variable;
        const char* home;
        const char* data;
        const char* state;
    };
    for (const Case& c : {
             // An absolute variable is used with the game's folder appended; a relative one is
             // passed over for HOME's default, where HOME's trailing slash gives no doubled slash;
             // with no usable base both come back empty.
             Case{"/base", "/home/p", "/base/zephlark/", "/base/zephlark/"},
             Case{"relative", "/home/p/", "/home/p/.local/share/zephlark/",
                  "/home/p/.local/state/zephlark/"},
             Case{"", nullptr, "", ""},
             Case{nullptr, "home/p", "", ""},
         }) {
        SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)") + ", HOME " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(xdg::dataFolder(c.variable, c.home), c.data);
        EXPECT_EQ(xdg::stateFolder(c.variable, c.home), c.state);
    }
}

TEST(XdgFolders, TheFoldersOnTheWayAreMadeForThePlayerAlone) {
    TempDir dir;
    fs::create_directories(dir.path() / "kept");
    // The existing folder gets an unusual mode so any change made to it would show.
    fs::permissions(dir.path() / "kept", fs::perms::owner_all | fs::perms::group_read);
    // An empty string means success; each missing folder on the path, but not the last name, is
    // made with mode 0700.
    EXPECT_EQ(xdg::makeFoldersFor((dir.path() / "kept/new/deeper/file").string()), "");
    for (const char* made : {"kept/new", "kept/new/deeper"}) {
        struct stat status;
        ASSERT_EQ(::stat((dir.path() / made).c_str(), &status), 0) << made;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "kept/new/deeper/file")) << "only the folders are made";
    EXPECT_EQ(fs::status(dir.path() / "kept").permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read)
        << "a folder that exists stays as it is";

    dir.write("in_the_way", "a file");
    const std::string blocked = (dir.path() / "in_the_way").string();
    // When a plain file stands where a folder must be, the message names the folder that could not
    // be made and the system's reason.
    EXPECT_EQ(xdg::makeFoldersFor(blocked + "/zephlark/best"),
              "can't make the folder " + blocked + "/zephlark: Not a directory");
}

}  // namespace
