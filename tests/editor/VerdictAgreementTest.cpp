// The studio's verdict and the level checker's agree: on a level as the studio proves it in
// memory and as `--check` reads it from its file, the same passable or blocked, the same blocked
// column and the same cells the last flights crash into. Hand-made levels with a column closed
// in different ways, the shipped level_0 closed, and random caves, some of them closed too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "LevelText.h"
#include "RandomCaves.h"
#include "TestDirs.h"
#include "checker/LevelCheck.h"
#include "editor/LiveProof.h"
#include "editor/Way.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "world/Playfield.h"

namespace fs = std::filesystem;

namespace {

using playfield::kLevelColumns;
using playfield::kLevelRows;

Names namesOf(const Level& level) {
    Names names(kLevelRows, std::vector<std::string>(kLevelColumns));
    for (int r = 0; r < kLevelRows; ++r) {
        for (int c = 0; c < kLevelColumns; ++c) {
            names[r][c] = level.grid[r][level.gridColumn(c)].getPath();
        }
    }
    return names;
}

Names tunnel() {
    Names names(kLevelRows, std::vector<std::string>(kLevelColumns, "empty"));
    for (int c = 0; c < kLevelColumns; ++c) {
        names[0][c] = "square_0";
        names[7][c] = "square_0";
    }
    return names;
}

struct Verdicts {
    level_check::Report checked;
    editor::Way studio;
};

// The level written to data/levels/t.lvl of a content tree of its own, checked there, and read
// there as the game reads it for the studio's proof.
Verdicts bothVerdicts(const Names& names) {
    TempDir dir;
    const fs::path project = fs::current_path();
    fs::create_directories(dir.path() / "data");
    for (const char* part : {"entities", "images", "tiles"}) {
        fs::create_directory_symlink(project / "data" / part, dir.path() / "data" / part);
    }
    dir.write("data/levels/t.lvl", levelText(names));
    ScopedWorkingDir inside(dir.path());
    Verdicts verdicts;
    verdicts.checked = level_check::check(
        "t", level_check::Setup{kPlayfieldPhysics, kLevelRows, kLevelColumns, true});

    captureStdout();
    Entity robot = EntityReader().getEntity("robot");
    flight::putAtStart(robot);
    Level level(kLevelRows, kLevelColumns, TileReader());
    LevelReader().populateLevel("t", level, TileImages());
    capturedStdout();
    editor::LiveProof proof;
    proof.prove(kPlayfieldPhysics, robot, level);
    proof.finish();
    EXPECT_TRUE(proof.takeVerdict(verdicts.studio));
    return verdicts;
}

void expectAgreement(const Verdicts& v, const std::string& what) {
    ASSERT_TRUE(v.checked.flown) << what;
    ASSERT_EQ(v.studio.passable, v.checked.passable) << what;
    if (v.checked.passable) {
        return;
    }
    ASSERT_TRUE(v.checked.crashed) << what;
    EXPECT_EQ(v.studio.blockedColumn, v.checked.crashCell.column) << what;
    std::vector<std::pair<int32_t, int32_t>> studioCells;
    for (const flight::Cell& cell : v.studio.crashCells) {
        studioCells.emplace_back(cell.row, cell.column);
    }
    std::vector<std::pair<int32_t, int32_t>> checkerCells;
    for (const level_check::Cell& cell : v.checked.crashCells) {
        checkerCells.emplace_back(cell.row, cell.column);
    }
    EXPECT_EQ(studioCells, checkerCells) << what;
    ASSERT_FALSE(checkerCells.empty()) << what;
    EXPECT_EQ(checkerCells.front(),
              std::make_pair(v.checked.crashCell.row, v.checked.crashCell.column))
        << what;
    // Both name the column in their words.
    EXPECT_NE(v.checked.verdict.message.find("at column " + std::to_string(v.studio.blockedColumn)),
              std::string::npos)
        << what << ": " << v.checked.verdict.message;
    // And say why in the same words.
    ASSERT_FALSE(v.studio.reason.empty()) << what;
    const std::string why = "; " + v.studio.reason;
    const std::string& said = v.checked.verdict.message;
    EXPECT_TRUE(said.size() > why.size() &&
                said.compare(said.size() - why.size(), why.size(), why) == 0)
        << what << ": " << said << " against the studio's " << v.studio.reason;
    EXPECT_EQ(editor::verdictText(v.studio),
              "Way: blocked at column " + std::to_string(v.studio.blockedColumn))
        << what;
}

TEST(VerdictAgreement, HandMadeLevels) {
    struct Case {
        const char* what;
        int column;
        std::vector<int> rock;  // the rows of the column filled with squares
    };
    const Case cases[] = {
        {"a column closed from top to bottom", 20, {1, 2, 3, 4, 5, 6}},
        {"a gap at the roof, out of reach", 9, {3, 4, 5, 6}},
        {"a gap at the floor", 14, {1, 2, 3, 4}},
        {"a gap in the middle", 12, {1, 2, 5, 6}},
    };
    for (const Case& c : cases) {
        Names names = tunnel();
        for (const int row : c.rock) {
            names[row][c.column] = "square_0";
        }
        expectAgreement(bothVerdicts(names), c.what);
    }
}

TEST(VerdictAgreement, ShippedLevelClosed) {
    captureStdout();
    Level level(kLevelRows, kLevelColumns, TileReader());
    LevelReader().populateLevel("level_0", level, TileImages());
    capturedStdout();
    Names names = namesOf(level);
    for (int r = 0; r < kLevelRows; ++r) {
        names[r][30] = "square_0";
    }
    expectAgreement(bothVerdicts(names), "level_0 closed at column 30");
}

TEST(VerdictAgreement, RandomCaves) {
    const TileLoader loader = tilesReadOnce();
    int blocked = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Names names = namesOf(*randomCave(seed, loader));
        if (seed % 2 == 0) {
            // Closed, at a column of the seed's own.
            const int column = 10 + static_cast<int>(seed) * 7;
            for (int r = 0; r < kLevelRows; ++r) {
                names[r][column] = "square_0";
            }
        }
        const Verdicts v = bothVerdicts(names);
        blocked += v.checked.passable ? 0 : 1;
        expectAgreement(v, "random cave " + std::to_string(seed));
    }
    EXPECT_GE(blocked, 3) << "the closed caves are blocked";
}

}  // namespace
