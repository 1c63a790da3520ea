// The committed pictures, text files and sounds under data/, the desktop icons and the guides'
// pictures are exactly what the generator writes today.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestDirs.h"

namespace fs = std::filesystem;

namespace {

// Every file the generator wrote below `out` must stand below `committed`, the same byte for
// byte; returns their paths, relative to `out`.
std::set<std::string> sameAsCommitted(const fs::path& out, const fs::path& committed) {
    // Paths are stored in generic form, with forward slashes, so callers can compare them with
    // fixed names such as "levels/level_0.lvl".
    std::set<std::string> written;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(out)) {
        // Directories and other non-regular entries take no part in the comparison or in the
        // returned set.
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), out);
        written.insert(relative.generic_string());
        const fs::path inTree = committed / relative;
        // A missing committed file is recorded as a failure, but the loop goes on, so one run
        // reports every missing file.
        if (!fs::is_regular_file(inTree)) {
            ADD_FAILURE() << inTree << " is not in the tree";
            continue;
        }
        const std::string fresh = fileContents(entry.path());
        // Two empty files would compare equal, so the generator's output is checked separately for
        // being non-empty.
        EXPECT_FALSE(fresh.empty()) << relative;
        // Comparing with == inside EXPECT_TRUE means a failure prints only the path below, not the
        // contents of both files.
        EXPECT_TRUE(fresh == fileContents(inTree))
            << inTree << " differs from what the generator draws; run regenerate_assets";
    }
    // Paths are returned even when their comparisons failed, so callers can still check the set of
    // written names.
    return written;
}

// Single quotes keep spaces in the generator's path intact for the shell. Arguments are pasted in
// as given, so callers quote their own paths. Standard error is discarded, and the result is
// std::system's status, which is zero only when the command exits with 0.
int runGenerator(const std::string& arguments) {
    const std::string command =
        std::string("'") + ASSET_GEN_PATH + "' " + arguments + " 2>/dev/null";
    return std::system(command.c_str());
}

TEST(RegenerationTest, RedrawsEveryCommittedPictureByteForByte) {
    TempDir out;
    // Given only a root directory, the generator writes the data tree there. ASSERT ends the test
    // here, so no comparison is made against missing or partial output.
    ASSERT_EQ(runGenerator("'" + out.path().string() + "'"), 0);

    // "data" is a relative path, so the test must run from the directory that holds the committed
    // tree.
    const std::set<std::string> written = sameAsCommitted(out.path(), "data");
    std::vector<std::string> needed = {
        "images/icon.png",    "images/fonts/kestrine_9.png", "images/fonts/kestrine_9_negative.png",
        "entities/robot.ent", "levels/level_0.lvl",          "levels/level_1.lvl",
        "tiles/empty.til"};
    // Nine shapes in four rotations each give the 36 tile descriptions.
    for (const char* shape : {"square", "wall", "slope_moderate", "slope_gradual", "slope_steep",
                              "cliff_gradual", "cliff_steep", "curve_convex", "curve_concave"}) {
        for (const char* rotation : {"0", "90", "180", "270"}) {
            needed.push_back(std::string("tiles/") + shape + "_" + rotation + ".til");
        }
    }
    for (const char* picture : {"images/entities/robot.png", "images/sprites/paper.png",
                                "images/sprites/welcomeScreen.png",
                                "images/sprites/welcomeStudio.png", "images/sprites/palette.png"}) {
        needed.push_back(picture);
    }
    for (const char* shape : {"square", "wall", "slope_moderate", "slope_gradual", "slope_steep",
                              "cliff_gradual", "cliff_steep", "curve_convex", "curve_concave"}) {
        for (const char* rotation : {"0", "90", "180", "270"}) {
            needed.push_back(std::string("images/tiles/") + shape + "_" + rotation + ".png");
        }
    }
    for (const char* sound : {"thrust", "crash", "countdown_tick", "countdown_last", "new_best"}) {
        needed.push_back(std::string("sounds/") + sound + ".wav");
    }
    // 3 images, 4 further data files, 36 tile descriptions, 5 pictures, 36 tile pictures and 5
    // sounds make 89. Pinning the count catches a shape or rotation dropped from one of the lists
    // above.
    ASSERT_EQ(needed.size(), 3u + 4u + 36u + 5u + 36u + 5u);
    for (const std::string& path : needed) {
        // Checking each path on its own names every file the generator left out, not just the
        // first.
        EXPECT_EQ(written.count(path), 1u) << path << " was not written";
    }
    // The empty tile is never drawn, so it has a description but no picture.
    EXPECT_EQ(written.count("images/tiles/empty.png"), 0u);
    // Each needed path was found in written, so equal sizes leave no room for an extra file,
    // provided needed holds no duplicates.
    EXPECT_EQ(written.size(), needed.size()) << "the generator wrote files nobody expects";
}

TEST(RegenerationTest, RedrawsTheCommittedDesktopIconsByteForByte) {
    TempDir out;
    ASSERT_EQ(runGenerator("--icons '" + out.path().string() + "'"), 0);
    // With --icons only the icon tree is written. Comparing the whole returned set catches a
    // missing or extra size as well as a changed picture.
    EXPECT_EQ(sameAsCommitted(out.path(), "dist/icons"),
              (std::set<std::string>{
                  "hicolor/32x32/apps/zephlark.png", "hicolor/64x64/apps/zephlark.png",
                  "hicolor/128x128/apps/zephlark.png", "hicolor/256x256/apps/zephlark.png"}));
}

TEST(RegenerationTest, RedrawsTheGuidesTileChartByteForByte) {
    TempDir out;
    ASSERT_EQ(runGenerator("--docs '" + out.path().string() + "'"), 0);
    // With --docs the guide's tile chart must be the one and only file written.
    EXPECT_EQ(sameAsCommitted(out.path(), "docs"), (std::set<std::string>{"tiles.png"}));
}

TEST(RegenerationTest, FailsWithoutAUsableRoot) {
    TempDir scratch;
    const fs::path blocker = scratch.path() / "a-file";
    // A regular file in the way means no directory can be created beneath it, so each root below
    // it is unusable.
    std::ofstream(blocker) << "not a directory";
    const struct {
        const char* what;
        std::string arguments;
    } cases[] = {
        {"no root", ""},
        {"two roots", "a b"},
        {"root below a file", "'" + (blocker / "data").string() + "'"},
        {"icons without a root", "--icons"},
        {"icons below a file", "--icons '" + (blocker / "icons").string() + "'"},
        {"guide's pictures without a root", "--docs"},
        {"guide's pictures below a file", "--docs '" + (blocker / "docs").string() + "'"},
    };
    // Each case runs on its own, and the message names any case that wrongly exited with status
    // zero.
    for (const auto& c : cases) {
        EXPECT_NE(runGenerator(c.arguments), 0) << c.what;
    }
    // Failing must leave the blocking file untouched, neither replaced by a directory nor
    // overwritten.
    EXPECT_EQ(fileContents(blocker), "not a directory");
}

}  // namespace
