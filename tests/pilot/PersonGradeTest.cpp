// A level's grade for a person: the shipped levels' grades, wide caves against tight tunnels, a
// grade that never gets harder when rock is taken away, and none for a level that can't be flown.
#include <gtest/gtest.h>

#include <functional>

#include "CapturedOutput.h"
#include "PropertyRuns.h"
#include "RandomCaves.h"
#include "RobotAtStart.h"
#include "flight/Flight.h"
#include "pilot/PersonGrade.h"
#include "pilot/Proof.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"

namespace {

class Grading : public testing::Test {
protected:
    void SetUp() override { robot = pilotsRobotAtStart(); }

    pilot::PersonVerdict graded(const Level& level, bool everyStart = true) const {
        return pilot::proveLevel(kPlayfieldPhysics, robot, level, everyStart).person;
    }

    // A cave open on `open` rows, from `top` down, the whole way round.
    std::unique_ptr<Level> tunnel(int32_t top, int32_t open) const {
        auto level = emptyLevel(tiles);
        for (int32_t c = 0; c < 64; ++c) {
            for (int32_t r = 0; r < 8; ++r) {
                if (r < top || r >= top + open) {
                    putRock(*level, r, c);
                }
            }
        }
        return level;
    }

    TileLoader tiles = tilesReadOnce();
    Entity robot;
};

TEST_F(Grading, TheShippedLevels) {
    for (const auto& [name, grade] :
         {std::pair{"level_0", pilot::Grade::Easy}, std::pair{"level_1", pilot::Grade::Fair}}) {
        Level level(8, 64, tiles);
        captureStdout();
        LevelReader().populateLevel(name, level, TileImages());
        capturedStdout();
        const pilot::PersonVerdict verdict = graded(level);
        ASSERT_TRUE(verdict.graded) << name;
        EXPECT_EQ(verdict.grade, grade) << name << ": " << verdict.through;
        EXPECT_EQ(verdict.grade, pilot::gradeFor(verdict.through));
        EXPECT_EQ(verdict.lostPerMille.size(), 64u);
    }
}

TEST_F(Grading, AWideCaveIsEasyAndATightTunnelHarder) {
    const pilot::PersonVerdict wide = graded(*tunnel(1, 6));
    ASSERT_TRUE(wide.graded);
    EXPECT_EQ(wide.grade, pilot::Grade::Easy);
    EXPECT_GE(wide.through, 90);

    const pilot::PersonVerdict two = graded(*tunnel(3, 2));
    ASSERT_TRUE(two.graded);
    EXPECT_GT(two.grade, wide.grade);
    EXPECT_LT(two.through, wide.through);
    EXPECT_GE(two.tightestColumn, 0);

    const pilot::PersonVerdict one = graded(*tunnel(3, 1));
    ASSERT_TRUE(one.graded);
    EXPECT_EQ(one.grade, pilot::Grade::Expert);
    EXPECT_LT(one.through, two.through);
}

// One tight place in an open cave: the flights that crash, crash there.
TEST_F(Grading, TheTightestColumnIsWhereTheCaveNarrows) {
    auto level = emptyLevel(tiles);
    for (int32_t r = 0; r < 8; ++r) {
        if (r != 3) {
            putRock(*level, r, 24);  // a one-row gap in column 24
        }
    }
    const pilot::PersonVerdict verdict = graded(*level);
    ASSERT_TRUE(verdict.graded);
    EXPECT_LT(verdict.through, 90);
    EXPECT_EQ(verdict.tightestColumn, 24);
    for (int32_t c = 0; c < 64; ++c) {
        EXPECT_LE(verdict.lostPerMille[static_cast<size_t>(c)],
                  verdict.lostPerMille[static_cast<size_t>(verdict.tightestColumn)]);
    }
}

TEST_F(Grading, ALevelThatCantBeFlownGetsNoGrade) {
    auto level = emptyLevel(tiles);
    for (int32_t r = 0; r < 8; ++r) {
        putRock(*level, r, 20);
    }
    const pilot::ProofResult proof = pilot::proveLevel(kPlayfieldPhysics, robot, *level);
    EXPECT_FALSE(proof.passable);
    EXPECT_FALSE(proof.person.graded);
}

// Taking a rock away from the edge of a column's opening never makes a level harder for a
// person.
TEST_F(Grading, OpeningAColumnOneMoreRowNeverGradesItHarder) {
    const PropertyRun run = propertyRun(77, PropertySize{24, 8, 240});
    int32_t compared = 0;
    for (uint64_t seed = run.firstSeed; seed < run.firstSeed + run.cases; ++seed) {
        const auto cave = randomCave(seed, tiles);
        const pilot::PersonVerdict before = graded(*cave, false);
        if (!before.graded) {
            continue;
        }
        Random random(seed);
        for (int32_t tries = 0; tries < 3; ++tries) {
            const int32_t column = static_cast<int32_t>(random.below(64));
            // The lowest rock of the roof, or the highest of the floor, in that column.
            int32_t roofEdge = -1;
            while (
                roofEdge + 1 < 8 &&
                cave->grid[static_cast<size_t>(roofEdge + 1)][static_cast<size_t>(column)].type !=
                    EMPTY) {
                ++roofEdge;
            }
            int32_t floorEdge = 8;
            while (
                floorEdge - 1 >= 0 &&
                cave->grid[static_cast<size_t>(floorEdge - 1)][static_cast<size_t>(column)].type !=
                    EMPTY) {
                --floorEdge;
            }
            const int32_t row = random.chance(50) ? roofEdge : floorEdge;
            if (row < 0 || row >= 8) {
                continue;
            }
            auto opened = std::make_unique<Level>(*cave);
            opened->insertTile(opened->reader("empty"), row, column);
            const pilot::PersonVerdict after = graded(*opened, false);
            ASSERT_TRUE(after.graded) << "column " << column << ", " << replayNote(seed);
            EXPECT_LE(after.grade, before.grade)
                << "row " << row << ", column " << column << ": " << before.through << " then "
                << after.through << "; " << replayNote(seed);
            ++compared;
        }
    }
    EXPECT_GT(compared, run.cases / 2);
}

TEST(GradeNames, ReadAndWritten) {
    const struct {
        int32_t through;
        pilot::Grade grade;
        const char* name;
    } cases[] = {{100, pilot::Grade::Easy, "easy"},    {90, pilot::Grade::Easy, "easy"},
                 {89, pilot::Grade::Fair, "fair"},     {60, pilot::Grade::Fair, "fair"},
                 {59, pilot::Grade::Hard, "hard"},     {25, pilot::Grade::Hard, "hard"},
                 {24, pilot::Grade::Expert, "expert"}, {0, pilot::Grade::Expert, "expert"}};
    for (const auto& c : cases) {
        EXPECT_EQ(pilot::gradeFor(c.through), c.grade) << c.through;
        EXPECT_STREQ(pilot::gradeName(c.grade), c.name);
        pilot::Grade read = pilot::Grade::Easy;
        EXPECT_TRUE(pilot::gradeNamed(c.name, read));
        EXPECT_EQ(read, c.grade);
    }
    pilot::Grade read = pilot::Grade::Hard;
    for (const char* word : {"", "Easy", "medium", "easy "}) {
        EXPECT_FALSE(pilot::gradeNamed(word, read)) << word;
    }
    EXPECT_EQ(read, pilot::Grade::Hard);
}

}  // namespace
namespace {

// The author's scale in docs/level-authoring.md: small shapes in a cave that is otherwise the
// same the whole way round, and the grade each gets. The shapes stand at column 20.
void rockOutside(Level& level, int32_t column, int32_t top, int32_t open) {
    for (int32_t r = 0; r < 8; ++r) {
        if (r < top || r >= top + open) {
            putRock(level, r, column);
        }
    }
}

// A straight tunnel `open` rows high.
std::function<void(Level&)> straightTunnel(int32_t open) {
    return [open](Level& level) {
        for (int32_t c = 0; c < 64; ++c) {
            rockOutside(level, c, open >= 3 ? 2 : 3, open);
        }
    };
}

// A three-row tunnel (rows 3 to 5) that steps up `rows` rows for `columns` columns and back.
std::function<void(Level&)> stepUp(int32_t rows, int32_t columns) {
    return [rows, columns](Level& level) {
        for (int32_t c = 0; c < 64; ++c) {
            rockOutside(level, c, c >= 20 && c < 20 + columns ? 3 - rows : 3, 3);
        }
    };
}

// A four-row tunnel (rows 2 to 5) with a stalactite `rows` rows long.
std::function<void(Level&)> stalactite(int32_t rows) {
    return [rows](Level& level) {
        for (int32_t c = 0; c < 64; ++c) {
            rockOutside(level, c, 2, 4);
        }
        for (int32_t r = 2; r < 2 + rows; ++r) {
            putRock(level, r, 20);
        }
    };
}

TEST_F(Grading, TheAuthorsScale) {
    const struct {
        const char* shape;
        std::function<void(Level&)> build;
        pilot::Grade grade;
        int32_t through;
    } scale[] = {
        {"a straight tunnel one row high", straightTunnel(1), pilot::Grade::Expert, 3},
        {"a straight tunnel two rows high", straightTunnel(2), pilot::Grade::Fair, 65},
        {"a straight tunnel three rows high", straightTunnel(3), pilot::Grade::Easy, 100},
        {"a step of one row over one column", stepUp(1, 1), pilot::Grade::Easy, 96},
        {"a step of one row over two columns", stepUp(1, 2), pilot::Grade::Easy, 96},
        {"a step of one row over four columns", stepUp(1, 4), pilot::Grade::Easy, 91},
        {"a step of two rows over one column", stepUp(2, 1), pilot::Grade::Fair, 63},
        {"a step of two rows over two columns", stepUp(2, 2), pilot::Grade::Hard, 59},
        {"a step of two rows over four columns", stepUp(2, 4), pilot::Grade::Hard, 56},
        {"a stalactite one row long", stalactite(1), pilot::Grade::Easy, 97},
        {"a stalactite two rows long", stalactite(2), pilot::Grade::Fair, 88},
        {"a stalactite three rows long", stalactite(3), pilot::Grade::Hard, 51},
    };
    for (const auto& entry : scale) {
        auto level = emptyLevel(tiles);
        entry.build(*level);
        // The grade is a round from the plain start's: the other starts are not needed for it.
        const pilot::PersonVerdict verdict = graded(*level, false);
        ASSERT_TRUE(verdict.graded) << entry.shape;
        EXPECT_EQ(verdict.grade, entry.grade) << entry.shape << ": " << verdict.through;
        EXPECT_EQ(verdict.through, entry.through) << entry.shape;
    }
}

}  // namespace
