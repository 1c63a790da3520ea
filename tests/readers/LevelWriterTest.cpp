#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "TestDirs.h"
#include "readers/LevelWriter.h"

namespace fs = std::filesystem;

namespace {

// Tiles by name, without files: enough for the level's own bookkeeping.
Tile tileNamed(const std::string& name) {
    TileType type = EMPTY;
    tileTypeFromName(name, type);
    return Tile(0, 0, 64, type);
}

void put(Level& level, int32_t row, int32_t column, const std::string& name) {
    level.insertTile(tileNamed(name), row, column);
}

// The level's own layout, two rows of four.
const char* const kOwn[2][4] = {
    {"square_0", "empty", "wall_0", "empty"},
    {"slope_gradual_0", "curve_concave_270", "empty", "cliff_steep_90"},
};

TEST(LevelFileText, NamesEveryRowInTheLevelsOwnColumnOrderWhateverTheScroll) {
    struct Case {
        const char* how;
        std::vector<int32_t> scrolls;  // x of each call
        const char* leftEdge;          // the name grid cell (0, 0) then holds
    };
    const Case cases[] = {
        {"not scrolled", {}, "square_0"},
        {"half a tile", {-32}, "square_0"},
        {"one tile left", {-64}, "empty"},
        {"six tiles left, once round and two more", {-64, -64, -64, -64, -64, -64}, "wall_0"},
        {"one tile right", {64}, "empty"},
        {"one left and half a tile", {-64, -8, -8, -8, -8}, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Level level(2, 4, tileNamed);
        for (int32_t r = 0; r < 2; ++r) {
            for (int32_t column = 0; column < 4; ++column) {
                put(level, r, column, kOwn[r][column]);
            }
        }
        for (int32_t x : c.scrolls) {
            level.scroll(x, 0);
        }
        ASSERT_EQ(level.grid[0][0].getPath(), std::string(c.leftEdge)) << "the grid is rotated";
        EXPECT_EQ(levelFileText(level),
                  "square_0 empty wall_0 empty\n"
                  "slope_gradual_0 curve_concave_270 empty cliff_steep_90\n");
    }
}

// A cell edited after a scroll lands in the file where it lies in the level's own order.
TEST(LevelFileText, ACellEditedAfterScrollingIsWrittenAtItsOwnColumn) {
    Level level(2, 4, tileNamed);
    for (int32_t r = 0; r < 2; ++r) {
        for (int32_t column = 0; column < 4; ++column) {
            put(level, r, column, kOwn[r][column]);
        }
    }
    level.scroll(-64, 0);
    level.scroll(-64, 0);
    level.scroll(-64, 0);
    put(level, 1, 2, "wall_90");    // own column (2 + 3) mod 4 = 1
    put(level, 0, 0, "square_90");  // own column 3
    EXPECT_EQ(levelFileText(level),
              "square_0 empty wall_0 square_90\n"
              "slope_gradual_0 wall_90 empty cliff_steep_90\n");
}

// A folder of its own for the level files; the writer is handed full paths inside it.
class LevelWriterTest : public testing::Test {
public:
    fs::path folder() const { return dir_.path() / "levels"; }
    std::string file() const { return (folder() / "cave.lvl").string(); }
    std::string backup() const { return file() + ".bak"; }

    // The names in the folder: no temporary file may be left among them.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static mode_t modeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    TempDir dir_;
    LevelWriter writer_;
};

TEST_F(LevelWriterTest, SavingReplacesTheTextAndKeepsTheOriginalAsBak) {
    dir_.write("levels/cave.lvl", "square_0 empty\n");
    ASSERT_EQ(chmod(file().c_str(), 0640), 0);

    EXPECT_EQ(writer_.save(file(), "wall_0 wall_90\n"), "");
    EXPECT_EQ(fileContents(file()), "wall_0 wall_90\n");
    EXPECT_EQ(fileContents(backup()), "square_0 empty\n");
    EXPECT_EQ(modeOf(file()), 0640u) << "as readable as the file it replaced";
    EXPECT_EQ(entries(), (std::set<std::string>{"cave.lvl", "cave.lvl.bak"}));

    // A later save of the same run leaves the .bak alone: it keeps the file as it was before
    // the run's first save, not the first save's text.
    EXPECT_EQ(writer_.save(file(), "empty\n"), "");
    EXPECT_EQ(fileContents(file()), "empty\n");
    EXPECT_EQ(fileContents(backup()), "square_0 empty\n") << "the original";
    EXPECT_EQ(entries(), (std::set<std::string>{"cave.lvl", "cave.lvl.bak"}));

    // The next run (a writer of its own) keeps what it finds.
    LevelWriter nextRun;
    EXPECT_EQ(nextRun.save(file(), "wall_0\n"), "");
    EXPECT_EQ(nextRun.save(file(), "wall_90\n"), "");
    EXPECT_EQ(fileContents(file()), "wall_90\n");
    EXPECT_EQ(fileContents(backup()), "empty\n") << "the file as the next run found it";
}

// Each file keeps its own original, whatever the order of the saves.
TEST_F(LevelWriterTest, EveryFileKeepsItsOwnOriginal) {
    dir_.write("levels/cave.lvl", "square_0\n");
    dir_.write("levels/other.lvl", "wall_0\n");
    const std::string other = (folder() / "other.lvl").string();
    EXPECT_EQ(writer_.save(file(), "empty 1\n"), "");
    EXPECT_EQ(writer_.save(other, "empty 2\n"), "");
    EXPECT_EQ(writer_.save(file(), "empty 3\n"), "");
    EXPECT_EQ(writer_.save(other, "empty 4\n"), "");
    EXPECT_EQ(fileContents(backup()), "square_0\n");
    EXPECT_EQ(fileContents(other + ".bak"), "wall_0\n");
}

// A save that fails keeps nothing back: the next one still finds the original, and keeps it.
TEST_F(LevelWriterTest, AFailedFirstSaveLeavesTheOriginalForTheNextOneToKeep) {
    dir_.write("levels/cave.lvl", "square_0\n");
    writer_.sync = [](int) {
        errno = EIO;
        return -1;
    };
    EXPECT_EQ(writer_.save(file(), "empty 1\n"), "Input/output error");
    writer_.sync = ::fsync;
    EXPECT_EQ(writer_.save(file(), "empty 2\n"), "");
    EXPECT_EQ(writer_.save(file(), "empty 3\n"), "");
    EXPECT_EQ(fileContents(file()), "empty 3\n");
    EXPECT_EQ(fileContents(backup()), "square_0\n");
}

TEST_F(LevelWriterTest, ANewLevelFileHasNoPreviousVersion) {
    fs::create_directories(folder());
    const mode_t mask = umask(022);
    EXPECT_EQ(writer_.save(file(), "square_0\n"), "");
    umask(mask);
    EXPECT_EQ(fileContents(file()), "square_0\n");
    EXPECT_EQ(modeOf(file()), 0644u);
    EXPECT_EQ(entries(), std::set<std::string>{"cave.lvl"});

    // Before the run there was no file, so there is no original to keep: later saves of the
    // run make no .bak either.
    EXPECT_EQ(writer_.save(file(), "wall_0\n"), "");
    EXPECT_EQ(fileContents(file()), "wall_0\n");
    EXPECT_EQ(entries(), std::set<std::string>{"cave.lvl"});
}

// The browser's runtime reports a umask that takes every permission away: the new level must
// still be readable by whoever saved it, or the next round could not read it back.
TEST_F(LevelWriterTest, ANewLevelFileStaysReadableByItsOwnerWhateverTheUmask) {
    fs::create_directories(folder());
    const mode_t mask = umask(0777);
    EXPECT_EQ(writer_.save(file(), "square_0\n"), "");
    umask(mask);
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(fileContents(file()), "square_0\n");
}

// Whatever fails, the level file keeps every byte, no temporary file is left and the reason
// comes back.
TEST_F(LevelWriterTest, AFailedSaveLeavesTheLevelFileByteForByte) {
    using Writer = std::function<void(LevelWriterTest&)>;
    struct Case {
        const char* how;
        Writer prepare;  // breaks the writer or the folder
        std::string reason;
        std::set<std::string> left;  // the folder's names afterwards
    };
    const std::string old("square_0 empty\r\nwall_0\0 ragged", 30);
    const auto failWith = [](int error) {
        return [error](auto&&...) {
            errno = error;
            return -1;
        };
    };
    const Case cases[] = {
        {"the disk fills after a few bytes",
         [](LevelWriterTest& t) {
             t.writer_.write = [calls = 0](int fd, const void* data, size_t) mutable {
                 if (calls++ == 0) {
                     return ::write(fd, data, 3);
                 }
                 errno = ENOSPC;
                 return ssize_t{-1};
             };
         },
         "No space left on device",
         {"cave.lvl"}},
        {"the disk takes nothing",
         [](LevelWriterTest& t) {
             t.writer_.write = [](int, const void*, size_t) { return ssize_t{0}; };
         },
         "No space left on device",
         {"cave.lvl"}},
        {"the flush to the disk fails",
         [&](LevelWriterTest& t) { t.writer_.sync = failWith(EIO); },
         "Input/output error",
         {"cave.lvl"}},
        {"the rename over the level file fails",
         [](LevelWriterTest& t) {
             const std::string target = t.file();
             t.writer_.rename = [target](const char* from, const char* to) {
                 if (to == target) {
                     errno = EROFS;
                     return -1;
                 }
                 return ::rename(from, to);
             };
         },
         "Read-only file system",
         {"cave.lvl", "cave.lvl.bak"}},
        {"the previous version can't be kept",
         [](LevelWriterTest& t) {
             const std::string target = t.backup();
             t.writer_.rename = [target](const char* from, const char* to) {
                 if (to == target) {
                     errno = EDQUOT;
                     return -1;
                 }
                 return ::rename(from, to);
             };
         },
         "can't keep the previous version as ",
         {"cave.lvl"}},
        {"a folder stands where the backup goes",
         [](LevelWriterTest& t) { fs::create_directories(t.backup() + "/inside"); },
         "cave.lvl.bak: Is a directory",
         {"cave.lvl", "cave.lvl.bak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fs::remove_all(folder());
        dir_.write("levels/cave.lvl", old);
        writer_ = LevelWriter();
        c.prepare(*this);

        const std::string why = writer_.save(file(), "wall_0 wall_0 wall_0 wall_0\n");
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(fileContents(file()), old);
        EXPECT_EQ(entries(), c.left);
        if (c.left.count("cave.lvl.bak") != 0 && fs::is_regular_file(backup())) {
            EXPECT_EQ(fileContents(backup()), old) << "the backup holds the previous version";
        }
    }
}

// The previous version is copied whole or not at all: a level file too large to copy in memory
// is left as it is, and the save is refused.
TEST_F(LevelWriterTest, APreviousVersionTooLargeToKeepRefusesTheSave) {
    dir_.write("levels/cave.lvl", "square_0\n");
    const uintmax_t huge = (uintmax_t{64} << 20) + 1;
    fs::resize_file(file(), huge);  // sparse
    const std::string why = writer_.save(file(), "empty\n");
    EXPECT_EQ(why, "can't keep the previous version as " + backup() +
                       ": it is longer than 67108864 bytes");
    EXPECT_EQ(fs::file_size(file()), huge);
    EXPECT_EQ(entries(), std::set<std::string>{"cave.lvl"});
}

// Failures that come from the file system itself, with nothing injected.
TEST_F(LevelWriterTest, ADirectoryInTheWayAFolderGoneOrANameTooLongIsRefused) {
    fs::create_directories(folder() / "cave.lvl" / "keep");
    EXPECT_EQ(writer_.save(file(), "empty\n"), "Is a directory");
    EXPECT_TRUE(fs::is_directory(folder() / "cave.lvl" / "keep"));
    EXPECT_EQ(entries(), std::set<std::string>{"cave.lvl"});

    fs::remove_all(folder());
    EXPECT_EQ(writer_.save(file(), "empty\n"), "No such file or directory");
    EXPECT_FALSE(fs::exists(folder()));

    fs::create_directories(folder());
    const std::string longName = (folder() / (std::string(250, 'a') + ".lvl")).string();
    EXPECT_EQ(writer_.save(longName, "empty\n"), "File name too long");
    EXPECT_TRUE(entries().empty());
}

}  // namespace
