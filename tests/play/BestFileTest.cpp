/*
 * Checks how the game keeps each level's best score. bestFileName picks where the record lives
 * from a state folder and a home folder. readBests and bestsText turn "count name" lines into a
 * map and back. Bests reads the file once when built, accepts new scores with take, and writes the
 * whole file anew through a temporary that is renamed over it. Reading and writing failures go to
 * the Warn callback once, and play goes on with the bests held in memory.
 */
#include "play/BestFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestDirs.h"

namespace {

namespace fs = std::filesystem;

// An absolute state folder wins, with or without a trailing slash. An unset, empty or relative one
// falls back to home plus .local/state. With neither usable, the name is empty.
TEST(BestFile, TheStateFolderOrTheHomeFallback) {
    struct Case {
        const char* stateHome;
        const char* home;
        const char* file;
    };
    for (const Case& c : {
             Case{"/state", "/home/p", "/state/zephlark/best"},
             Case{"/state/", "/home/p", "/state/zephlark/best"},
             Case{nullptr, "/home/p", "/home/p/.local/state/zephlark/best"},
             Case{"", "/home/p/", "/home/p/.local/state/zephlark/best"},
             Case{"relative/state", "/home/p", "/home/p/.local/state/zephlark/best"},
             Case{nullptr, nullptr, ""},
             Case{nullptr, "", ""},
             Case{"/state", nullptr, "/state/zephlark/best"},
         }) {
        EXPECT_EQ(play::bestFileName(c.stateHome, c.home), c.file)
            << (c.stateHome ? c.stateHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

// A line is a count that fits in int32_t, one space, then a name that may itself hold spaces, as
// in "7 my cave". bestsText writes back exactly what was read, and empty text gives an empty map.
TEST(BestFile, ReadsItsOwnLinesAndRefusesAnyOther) {
    std::map<std::string, int32_t> bests;
    ASSERT_TRUE(play::readBests("1020 level_0\n7 my cave\n", bests));
    EXPECT_EQ(bests, (std::map<std::string, int32_t>{{"level_0", 1020}, {"my cave", 7}}));
    EXPECT_EQ(play::bestsText(bests), "1020 level_0\n7 my cave\n");
    ASSERT_TRUE(play::readBests("", bests));
    EXPECT_TRUE(bests.empty());

    // Each text breaks the line rule: count and name swapped, no name, empty name, no count, a
    // blank line, a minus sign, a count one past INT32_MAX, letters in the count, or bytes that
    // make no line.
    for (const char* corrupt :
         {"level_0 1020\n", "1020\n", "1020 \n", " level_0\n", "\n", "-3 level_0\n",
          "2147483648 level_0\n", "12a level_0\n", "\x89PNG\r\n"}) {
        // The map starts with one entry, so a refused text that cleared it or half filled it would
        // show.
        std::map<std::string, int32_t> kept{{"kept", 1}};
        EXPECT_FALSE(play::readBests(corrupt, kept)) << corrupt;
        EXPECT_EQ(kept.size(), 1u) << "a refused text changed the bests: " << corrupt;
    }
}

class BestsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::vector<std::string> warnings;
    // Collects every warning so each test can count them; the fixture's file lies inside the
    // temporary folder.
    play::Bests::Warn warn = [this](const std::string& line) { warnings.push_back(line); };
    fs::path file() const { return dir.path() / "state" / "zephlark" / "best"; }
};

// take accepts a level's first score or one strictly above its best: after 12, another 12 or a 3
// is refused and 1020 is accepted. A first score of 0 still counts, so has tells a level played
// for 0 from one never played, where best gives 0 for both.
TEST_F(BestsTest, TheFirstRoundAndEveryRoundBeyondTheBestAreWritten) {
    play::Bests bests(file().string(), warn);
    EXPECT_FALSE(bests.has("level_0"));
    EXPECT_TRUE(bests.take("level_0", 12));
    EXPECT_EQ(fileContents(file()), "12 level_0\n");
    EXPECT_FALSE(bests.take("level_0", 12));
    EXPECT_FALSE(bests.take("level_0", 3));
    EXPECT_TRUE(bests.take("level_1", 0));
    EXPECT_TRUE(bests.take("level_0", 1020));
    EXPECT_EQ(fileContents(file()), "1020 level_0\n0 level_1\n");
    EXPECT_EQ(bests.best("level_0"), 1020);
    EXPECT_EQ(bests.best("never played"), 0);
    EXPECT_TRUE(warnings.empty());
    // The folder is the player's alone, as the XDG rules ask.
    struct stat status;
    ASSERT_EQ(::stat(file().parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // The next game starts from them.
    play::Bests again(file().string(), warn);
    EXPECT_EQ(again.best("level_0"), 1020);
    EXPECT_EQ(again.best("level_1"), 0);
    EXPECT_TRUE(again.has("level_1"));
}

// The hard link keeps the old file reachable, and it still shows "5 level_0" after take only if
// the new text went into a new file renamed over the path.
TEST_F(BestsTest, TheFileIsReplacedWholeNeverWrittenInPlace) {
    dir.write("state/zephlark/best", "5 level_0\n");
    // A second name for the old file: a write in place would show through it.
    const fs::path old = dir.path() / "old";
    fs::create_hard_link(file(), old);
    play::Bests bests(file().string(), warn);
    ASSERT_TRUE(bests.take("level_0", 6));
    EXPECT_EQ(fileContents(file()), "6 level_0\n");
    EXPECT_EQ(fileContents(old), "5 level_0\n");
    // Nothing left beside it: the temporary file was renamed.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(file().parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"best"});
}

// The whole corrupt file is dropped, and the single warning names its path. The first take writes
// a fresh file holding only the new best and adds no second warning.
TEST_F(BestsTest, ACorruptFileIsLeftOutWithOneWarning) {
    dir.write("state/zephlark/best", "this is not a file of bests\n");
    play::Bests bests(file().string(), warn);
    EXPECT_FALSE(bests.has("level_0"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(file().string()), std::string::npos) << warnings[0];
    EXPECT_TRUE(bests.take("level_0", 4));
    EXPECT_EQ(fileContents(file()), "4 level_0\n");
    EXPECT_EQ(warnings.size(), 1u);
}

// A directory at the file's path warns once on reading. Later failed writes add nothing, take
// still returns true, best still follows the scores, and the directory stays.
TEST_F(BestsTest, AnUnreadableFileOrAFailedWriteWarnsOnceAndThePlayGoesOn) {
    // A folder where the file should be: it can be neither read nor replaced.
    fs::create_directories(file());
    play::Bests bests(file().string(), warn);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no regular file"), std::string::npos) << warnings[0];
    EXPECT_TRUE(bests.take("level_0", 4));
    EXPECT_TRUE(bests.take("level_0", 9));
    EXPECT_EQ(bests.best("level_0"), 9);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(fs::is_directory(file()));
    // No temporary file left behind by the failed writes.
    size_t entries = 0;
    // Only the directory itself may remain in the parent folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(file().parent_path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

// A dangling link reads as no file at all, without a warning. The first write fails and warns, the
// second stays quiet, and the link's target is never made.
TEST_F(BestsTest, AFailedWriteAloneWarnsOnce) {
    // The game's folder a link to nowhere: there are no bests to read, and none can be written.
    fs::create_directories(dir.path() / "state");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "state" / "zephlark");
    play::Bests bests(file().string(), warn);
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(bests.take("level_0", 4));
    EXPECT_TRUE(bests.take("level_1", 4));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("the best is not kept"), std::string::npos) << warnings[0];
    EXPECT_EQ(bests.best("level_1"), 4);
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
}

// A plain file where the state folder should be makes the write fail with the system's error text,
// and that file keeps its contents.
TEST_F(BestsTest, AStateFolderThatIsAFileWarnsOnce) {
    dir.write("state", "in the way");
    play::Bests bests(file().string(), warn);
    EXPECT_TRUE(bests.take("level_0", 4));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Not a directory"), std::string::npos) << warnings[0];
    EXPECT_EQ(fileContents(dir.path() / "state"), "in the way");
}

// An empty name, which bestFileName gives without a home, keeps bests in memory only, with no
// file, folder or warning.
TEST_F(BestsTest, WithoutAFileNothingIsReadOrWritten) {
    play::Bests bests("", warn);
    EXPECT_TRUE(bests.take("level_0", 4));
    EXPECT_EQ(bests.best("level_0"), 4);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
