// Whole caves from seeds (a seed of each grade here, more in the end-to-end test and a thousand
// of each in tools/cave_range): every one joins at every seam, is proven passable from every way a
// round can begin and graded as asked; the same seed gives the same bytes; the caves differ
// from seed to seed and use the whole tile set.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GeneratorSupport.h"
#include "TestDirs.h"
#include "generator/CaveDesign.h"
#include "generator/CaveFill.h"
#include "generator/TileShapes.h"
#include "pilot/Proof.h"

namespace {

using generator::Cave;

const pilot::Grade kGrades[] = {pilot::Grade::Easy, pilot::Grade::Fair, pilot::Grade::Hard,
                                pilot::Grade::Expert};

TEST(Generator, DesignsJoinAtEverySeamAtEveryTightness) {
    int32_t made = 0;
    for (uint64_t seed = 0; seed < 150; ++seed) {
        for (int32_t tightness = 0; tightness <= generator::kTightest; tightness += 125) {
            const generator::Design design = generator::designCave(Cave{}, seed, tightness);
            if (!design.made) {
                continue;
            }
            ++made;
            const generator::Misjoin misjoin = generator::firstMisjoin(design.cave);
            EXPECT_EQ(misjoin.column, -1)
                << "seed " << seed << ", tightness " << tightness << ": row " << misjoin.row << "\n"
                << generator::caveText(design.cave);
            // Rock at the top and the bottom of every column: a cave, not open sky.
            for (int32_t c = 0; c < generator::kColumns; ++c) {
                ASSERT_NE(design.cave.at(0, c), EMPTY) << "seed " << seed << ", column " << c;
                ASSERT_NE(design.cave.at(generator::kRows - 1, c), EMPTY)
                    << "seed " << seed << ", column " << c;
            }
        }
    }
    EXPECT_GT(made, 150 * 9 * 9 / 10) << "nearly every seed's shapes fit together";
}

TEST(Generator, EveryCaveIsProvenPassableAndGradedAsAsked) {
    const Entity robot = gameRobot();
    ASSERT_GT(robot.box.w, 0);
    for (const pilot::Grade grade : kGrades) {
        for (uint64_t seed : {11u}) {
            const generator::FillOutcome made =
                generator::generateCave(kPhysics, robot, seed, grade);
            const std::string what =
                std::string(pilot::gradeName(grade)) + ", seed " + std::to_string(seed);
            ASSERT_TRUE(made.filled) << what;
            EXPECT_EQ(made.blockedColumn, -1) << what;
            EXPECT_EQ(generator::firstMisjoin(made.cave).column, -1) << what;
            EXPECT_TRUE(made.proof.passable) << what;
            EXPECT_EQ(made.proof.startsFlown, pilot::everyStart().size()) << what;
            EXPECT_EQ(made.proof.person.grade, grade) << what;
            EXPECT_LE(made.designsProved, generator::kMostDesigns) << what;
            // The cave proven again from its text, as --check would read it.
            const pilot::ProofResult again =
                pilot::proveLevel(kPhysics, robot, generator::levelOf(made.cave));
            EXPECT_TRUE(again.passable) << what;
            EXPECT_EQ(again.person.grade, grade) << what;
            EXPECT_EQ(again.person.through, made.proof.person.through) << what;
        }
    }
}

// The bytes of `--generate NAME --seed 7`, kept beside this test: the same on every machine.
TEST(Generator, TheSameSeedAndGradeGiveTheSameBytes) {
    const Entity robot = gameRobot();
    const std::string first =
        generator::caveText(generator::generateCave(kPhysics, robot, 7, pilot::Grade::Fair).cave);
    const std::string second =
        generator::caveText(generator::generateCave(kPhysics, robot, 7, pilot::Grade::Fair).cave);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, fileContents("tests/generator/seed_7_fair.lvl"));
    const std::string hard =
        generator::caveText(generator::generateCave(kPhysics, robot, 7, pilot::Grade::Hard).cave);
    EXPECT_NE(hard, first) << "another grade, another cave";
}

// Every round begins with the robot at rest in its start cell (flight::kStartColumn,
// flight::kStartRow); a whole cave keeps that row and the one below it open from the level's first
// column to the second past the start's, whatever the seed and the tightness.
TEST(Generator, WholeCavesLeaveRoomWhereTheRobotStarts) {
    Entity robot = gameRobot();
    flight::takeCellOfCentre(kPhysics, robot);
    ASSERT_EQ(robot.column, flight::kStartColumn);
    ASSERT_EQ(robot.row, flight::kStartRow);
    for (uint64_t seed = 0; seed < 40; ++seed) {
        for (int32_t tightness = 0; tightness <= generator::kTightest; tightness += 250) {
            const generator::Design design = generator::designCave(Cave{}, seed, tightness);
            if (!design.made) {
                continue;
            }
            for (int32_t c = 0; c <= flight::kStartColumn + 2; ++c) {
                for (int32_t r = flight::kStartRow; r <= flight::kStartRow + 1; ++r) {
                    EXPECT_EQ(design.cave.at(r, c), EMPTY)
                        << "seed " << seed << ", tightness " << tightness << ", row " << r
                        << ", column " << c;
                }
            }
        }
    }
}

// Over many seeds no two designs are the same; the whole tile set turns up, and every design
// has slopes, cliffs or curves. (tools/cave_range checks a thousand proven caves of each grade.)
TEST(Generator, SeedsGiveDifferentCavesThatUseTheWholeTileSet) {
    std::set<std::string> caves;
    std::set<TileType> used;
    int32_t designs = 0;
    for (int32_t tightness : {150, 450, 700, 950}) {
        for (uint64_t seed = 0; seed < 100; ++seed) {
            const generator::Design design = generator::designCave(Cave{}, seed, tightness);
            if (!design.made) {
                continue;
            }
            ++designs;
            caves.insert(generator::caveText(design.cave));
            int32_t shaped = 0;
            for (int32_t r = 0; r < generator::kRows; ++r) {
                for (int32_t c = 0; c < generator::kColumns; ++c) {
                    const TileType type = design.cave.at(r, c);
                    used.insert(type);
                    shaped += type != EMPTY && type != SQUARE_0 ? 1 : 0;
                }
            }
            EXPECT_GE(shaped, 8) << "seed " << seed << ", tightness " << tightness;
        }
    }
    EXPECT_EQ(caves.size(), static_cast<size_t>(designs));
    for (int32_t t = 0; t < kTileTypeCount; ++t) {
        const TileType type = static_cast<TileType>(t);
        // The squares' other rotations look the same as square_0 and are never needed.
        if (type == SQUARE_90 || type == SQUARE_180 || type == SQUARE_270) {
            continue;
        }
        EXPECT_EQ(used.count(type), 1u) << tileTypeName(type) << " never used";
    }
}

}  // namespace
