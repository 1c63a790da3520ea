// A file replaced safely: the level writer's and the file of bests' one way of writing.
#include "world/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "TestDirs.h"

namespace fs = std::filesystem;

namespace {

using files::DiskCalls;
using files::FileReplacement;

class FileReplacementTest : public testing::Test {
protected:
    // Each test gets a fresh TempDir, and cave.lvl in it is the file being replaced.
    std::string file() const { return (dir.path() / "cave.lvl").string(); }

    // The folder's names: no temporary file may be left among them.
    std::set<std::string> entries() const {
        // Lists every name in the folder, so a leftover temporary file shows up as an extra entry.
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TempDir dir;
};

TEST_F(FileReplacementTest, TheNewTextReplacesTheOldOnlyOnceItIsPutInPlace) {
    dir.write("cave.lvl", "square_0 empty\n");
    // A second name for the old file: a write in place would show through it.
    fs::create_hard_link(file(), dir.path() / "old");
    {
        FileReplacement next(file());
        ASSERT_TRUE(next.fill("wall_0\n", 0640));
        // fill has written the new text elsewhere, so the target still holds the old text.
        EXPECT_EQ(fileContents(file()), "square_0 empty\n") << "filled, not yet in place";
        ASSERT_TRUE(next.putInPlace());
        EXPECT_EQ(next.failedStep(), FileReplacement::Step::None);
        EXPECT_EQ(next.error(), 0);
    }
    EXPECT_EQ(fileContents(file()), "wall_0\n");
    // The hard link still shows the old text. So the new text went into a new file renamed over
    // the name, not into the old file.
    EXPECT_EQ(fileContents(dir.path() / "old"), "square_0 empty\n");
    // Mode 0640 was asked for: owner read and write, group read.
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), (std::set<std::string>{"cave.lvl", "old"}));
}

TEST_F(FileReplacementTest, ANewFileIsTheOwnersAloneUnlessAsked) {
    FileReplacement next(file());
    ASSERT_TRUE(next.fill("empty\n") && next.putInPlace());
    EXPECT_EQ(fileContents(file()), "empty\n");
    // With no mode given, the file gets 0600: owner read and write only.
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Whatever step fails, the file keeps every byte, no temporary file is left, and the step and
// its reason come back.
TEST_F(FileReplacementTest, AFailureLeavesTheFileAsItWasAndNothingBeside) {
    const auto failWith = [](int error) {
        // Takes any arguments, sets errno and returns -1, as a failing system call does.
        return [error](auto&&...) {
            errno = error;
            return -1;
        };
    };
    struct Case {
        const char* how;
        std::function<void(DiskCalls&)> breakCalls;
        bool folderGone;
        FileReplacement::Step step;
        int error;
    };
    // A missing folder fails at Create with ENOENT. A failing flush is reported as the Write step,
    // not as a step of its own.
    const Case cases[] = {
        {"no folder to write beside the file", [](DiskCalls&) {}, true,
         FileReplacement::Step::Create, ENOENT},
        {"the disk fills after a few bytes",
         [](DiskCalls& calls) {
             // The first call writes only 3 bytes, a short write. The next call reports a full
             // disk.
             calls.write = [written = false](int fd, const void* data, size_t) mutable {
                 if (!written) {
                     written = true;
                     return ::write(fd, data, 3);
                 }
                 errno = ENOSPC;
                 return ssize_t{-1};
             };
         },
         false, FileReplacement::Step::Write, ENOSPC},
        {"the disk takes nothing",
         [](DiskCalls& calls) {
             // A write that takes no bytes and sets no errno is expected to be reported as ENOSPC.
             calls.write = [](int, const void*, size_t) { return ssize_t{0}; };
         },
         false, FileReplacement::Step::Write, ENOSPC},
        {"the flush to the disk fails", [&](DiskCalls& calls) { calls.sync = failWith(EIO); },
         false, FileReplacement::Step::Write, EIO},
        {"the rename fails", [&](DiskCalls& calls) { calls.rename = failWith(EROFS); }, false,
         FileReplacement::Step::PutInPlace, EROFS},
    };
    // Old text with CR LF, an embedded NUL and no final newline. The length 30 keeps the bytes
    // after the NUL, so every byte can be compared.
    const std::string old("square_0 empty\r\nwall_0\0 ragged", 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        dir.write("cave.lvl", old);
        DiskCalls calls;
        c.breakCalls(calls);
        const std::string target =
            c.folderGone ? (dir.path() / "gone" / "cave.lvl").string() : file();
        {
            FileReplacement next(target, calls);
            // Because of &&, putInPlace runs here only if fill succeeded.
            EXPECT_FALSE(next.fill("wall_0 wall_0 wall_0 wall_0\n") && next.putInPlace());
            EXPECT_EQ(next.failedStep(), c.step);
            EXPECT_EQ(next.error(), c.error);
            EXPECT_FALSE(next.putInPlace()) << "a failed replacement stays failed";
        }
        // file() is checked even when the target lay under the missing folder gone.
        EXPECT_EQ(fileContents(file()), old);
        EXPECT_EQ(entries(), std::set<std::string>{"cave.lvl"});
    }
}

// A replacement given up before it is put in place takes its temporary file with it.
TEST_F(FileReplacementTest, AReplacementGivenUpLeavesNothingBehind) {
    dir.write("cave.lvl", "square_0\n");
    {
        FileReplacement next(file());
        // The temporary name starts with the target's name and a dot, so it lies in the same
        // folder.
        EXPECT_EQ(next.temporary().rfind(file() + ".", 0), 0u) << next.temporary();
        EXPECT_TRUE(fs::exists(next.temporary())) << "made beside the file at once";
        ASSERT_TRUE(next.fill("empty\n"));
    }
    EXPECT_EQ(fileContents(file()), "square_0\n");
    EXPECT_EQ(entries(), std::set<std::string>{"cave.lvl"});
}

}  // namespace
