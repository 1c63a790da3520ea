// The fill of an author's level: the author's columns stay as they are, every empty column is
// filled with cave that joins them, and the whole is passable at the grade asked for; where the
// author's own rock closes the way, nothing changes and the column is named.
#include <gtest/gtest.h>

#include "GeneratorSupport.h"
#include "generator/CaveDesign.h"
#include "generator/CaveFill.h"
#include "pilot/Proof.h"

namespace {

using generator::Cave;

void expectAuthorsColumnsKept(const Cave& author, const Cave& filled) {
    for (int32_t c = 0; c < generator::kColumns; ++c) {
        const bool authored = !author.columnEmpty(c);
        EXPECT_NE(filled.columnEmpty(c), true) << "column " << c << " left empty";
        for (int32_t r = 0; r < generator::kRows && authored; ++r) {
            EXPECT_EQ(filled.at(r, c), author.at(r, c)) << "the author's column " << c;
        }
    }
}

// Every seam that has a filled column on either side joins.
void expectFillJoins(const Cave& author, const Cave& filled) {
    for (int32_t c = 0; c < generator::kColumns; ++c) {
        const int32_t next = (c + 1) % generator::kColumns;
        if (author.columnEmpty(c) || author.columnEmpty(next)) {
            EXPECT_EQ(generator::rightRock(filled, c), generator::leftRock(filled, next))
                << "between columns " << c << " and " << next;
        }
    }
}

TEST(Fill, AStalactiteAtColumnFiveStaysAndTheRestBecomesAPassableCave) {
    Cave author;
    author.set(0, 5, SQUARE_0);
    author.set(1, 5, SQUARE_0);
    author.set(2, 5, SLOPE_MODERATE_180);
    const Entity robot = gameRobot();
    for (const pilot::Grade grade : {pilot::Grade::Easy, pilot::Grade::Hard}) {
        const generator::FillOutcome fill = generator::fillCave(kPhysics, robot, author, 3, grade);
        ASSERT_TRUE(fill.filled) << pilot::gradeName(grade);
        expectAuthorsColumnsKept(author, fill.cave);
        expectFillJoins(author, fill.cave);
        EXPECT_TRUE(fill.proof.passable);
        EXPECT_EQ(fill.proof.startsFlown, pilot::everyStart().size());
        EXPECT_EQ(fill.proof.person.grade, grade);
    }
}

// The author's island, a ledge with a half row and a roof of their own at the seam: every kind
// of edge the fill has to meet.
TEST(Fill, TheFillMeetsEveryEdgeOfTheAuthorsRock) {
    Cave author;
    for (int32_t c : {30, 31, 32}) {
        author.set(0, c, SQUARE_0);
        author.set(7, c, SQUARE_0);
    }
    author.set(4, 30, SLOPE_MODERATE_90);  // an island's rising end, left open
    author.set(4, 31, SQUARE_0);
    author.set(4, 32, SQUARE_0);  // its right end, full rock to meet
    author.set(6, 32, WALL_90);   // a floor's half row
    author.set(1, 63, WALL_270);  // a roof's half row across the seam
    author.set(0, 63, SQUARE_0);
    author.set(7, 63, SQUARE_0);
    const Entity robot = gameRobot();
    for (uint64_t seed : {1u, 2u}) {
        const generator::FillOutcome fill =
            generator::fillCave(kPhysics, robot, author, seed, pilot::Grade::Fair);
        ASSERT_TRUE(fill.filled) << "seed " << seed;
        expectAuthorsColumnsKept(author, fill.cave);
        expectFillJoins(author, fill.cave);
        EXPECT_EQ(fill.proof.person.grade, pilot::Grade::Fair);
    }
}

TEST(Fill, AColumnTheAuthorClosedIsNamedAndNothingChanges) {
    Cave author;
    for (int32_t r = 0; r < generator::kRows; ++r) {
        author.set(r, 20, SQUARE_0);
    }
    author.set(0, 5, SQUARE_0);
    const generator::FillOutcome fill =
        generator::fillCave(kPhysics, gameRobot(), author, 1, pilot::Grade::Fair);
    EXPECT_FALSE(fill.filled);
    EXPECT_EQ(fill.blockedColumn, 20);
    EXPECT_TRUE(fill.cave == author);
    EXPECT_EQ(fill.designsProved, 0) << "a closed column needs no proof";
}

// Rock the robot can't get past however roomy the fill: a way along the top of the level in
// column 20, along the bottom in column 21. The proof finds it.
TEST(Fill, RockNoFlightGetsPastIsNamedByWhereTheFlightsCrash) {
    Cave author;
    for (int32_t r = 1; r < generator::kRows; ++r) {
        author.set(r, 20, SQUARE_0);
        author.set(r - 1, 21, SQUARE_0);
    }
    const generator::FillOutcome fill =
        generator::fillCave(kPhysics, gameRobot(), author, 1, pilot::Grade::Fair);
    EXPECT_FALSE(fill.filled);
    EXPECT_EQ(fill.blockedColumn, 20);
    EXPECT_TRUE(fill.cave == author);
}

// A squeeze of the author's, half a row high: passable, but never fair.
TEST(Fill, ASqueezeTooTightForTheGradeIsNamedAtTheAuthorsColumn) {
    Cave author;
    for (int32_t r = 0; r < generator::kRows; ++r) {
        author.set(r, 20, r == 3 ? WALL_270 : SQUARE_0);
    }
    const generator::FillOutcome fill =
        generator::fillCave(kPhysics, gameRobot(), author, 1, pilot::Grade::Fair);
    EXPECT_FALSE(fill.filled);
    EXPECT_EQ(fill.blockedColumn, 20);
    EXPECT_TRUE(fill.cave == author);
    EXPECT_LE(fill.designsProved, 4) << "the roomiest fill is tried at once";
}

TEST(Fill, AFillAdvancedInSlicesFromARoundInProgressIsTheFillMadeAtOnce) {
    Cave author;
    author.set(7, 40, SQUARE_0);
    author.set(6, 40, CURVE_CONVEX_0);
    const Entity robot = gameRobot();
    const generator::FillOutcome whole =
        generator::fillCave(kPhysics, robot, author, 5, pilot::Grade::Fair);
    // The robot wherever a round has left it: the fill flies from a round's start all the same.
    Entity midRound = robot;
    midRound.setY(400);
    midRound.setX(300);
    generator::CaveFill sliced(kPhysics, midRound, author, 5, pilot::Grade::Fair);
    int32_t slices = 0;
    while (!sliced.advance(16)) {
        ++slices;
    }
    EXPECT_GT(slices, 20);
    EXPECT_TRUE(sliced.done());
    ASSERT_TRUE(whole.filled);
    EXPECT_TRUE(sliced.outcome().cave == whole.cave);
    EXPECT_EQ(sliced.outcome().designsProved, whole.designsProved);
}

TEST(Fill, ALevelWithNoEmptyColumnHasNothingToFill) {
    Cave author;
    for (int32_t c = 0; c < generator::kColumns; ++c) {
        author.set(0, c, SQUARE_0);
    }
    const generator::FillOutcome fill =
        generator::fillCave(kPhysics, gameRobot(), author, 1, pilot::Grade::Fair);
    EXPECT_FALSE(fill.filled);
    EXPECT_EQ(fill.blockedColumn, -1);
    EXPECT_TRUE(fill.cave == author);
    EXPECT_EQ(fill.designsProved, 0);
}

TEST(Fill, DifferentSeedsGiveDifferentFills) {
    Cave author;
    author.set(0, 5, SQUARE_0);
    const generator::Design a = generator::designCave(author, 1, 400);
    const generator::Design b = generator::designCave(author, 2, 400);
    ASSERT_TRUE(a.made && b.made);
    EXPECT_TRUE(a.cave != b.cave);
}

}  // namespace
