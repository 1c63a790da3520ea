// The studio's live proof: the verdict of the level as it stands, the way it found, and a newer
// edit giving up the proof in progress.
#include <gtest/gtest.h>

#include <algorithm>

#include "CapturedOutput.h"
#include "editor/LiveProof.h"
#include "editor/Way.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"

namespace {

const Physics kPhysics = kPlayfieldPhysics;

class LiveProofTest : public testing::Test {
protected:
    void SetUp() override {
        captureStdout();
        robot = EntityReader().getEntity("robot");
        flight::putAtStart(robot);
        LevelReader().populateLevel("level_0", level, TileImages());
        capturedStdout();
    }

    // A column of squares at the level's own column `column`.
    void closeColumn(int32_t column) {
        for (int32_t row = 0; row < level.getRows(); ++row) {
            level.insertTile(level.reader("square_0"), row, level.gridColumn(column));
        }
    }

    editor::Way verdictOf(editor::LiveProof& proof) {
        proof.finish();
        editor::Way way;
        EXPECT_TRUE(proof.takeVerdict(way));
        return way;
    }

    Entity robot;
    Level level{8, 64, TileReader()};
    editor::LiveProof proof;
};

TEST_F(LiveProofTest, TheShippedLevelIsPassableAndTheVerdictIsHandedOutOnce) {
    proof.prove(kPhysics, robot, level);
    const editor::Way way = verdictOf(proof);
    EXPECT_TRUE(way.passable);
    EXPECT_EQ(editor::verdictText(way), "Way: passable, easy");
    EXPECT_EQ(editor::statusText(way), "Way: passable, easy, tightest at column 49");
    EXPECT_EQ(way.alivePerMille.size(), 64u);
    EXPECT_FALSE(proof.proving());
    editor::Way again;
    EXPECT_FALSE(proof.takeVerdict(again)) << "no news after the verdict was taken";
}

TEST_F(LiveProofTest, AClosedColumnIsNamedByTheLevelsOwnColumn) {
    for (int i = 0; i < 8 * 3; ++i) {
        level.scroll(-8, 0);  // the grid no longer starts at the level's column 0
    }
    closeColumn(8);
    proof.prove(kPhysics, robot, level);
    const editor::Way way = verdictOf(proof);
    EXPECT_FALSE(way.passable);
    EXPECT_EQ(way.blockedColumn, 8);
    EXPECT_EQ(editor::verdictText(way), "Way: blocked at column 8");
    EXPECT_EQ(editor::statusText(way), "Way: blocked at column 8");
    EXPECT_TRUE(way.grade.empty());
}

TEST_F(LiveProofTest, ANewerEditGivesUpTheProofInProgress) {
    closeColumn(20);
    proof.prove(kPhysics, robot, level);
    LevelReader().populateLevel("level_0", level, TileImages());
    proof.prove(kPhysics, robot, level);
    const editor::Way way = verdictOf(proof);
    EXPECT_TRUE(way.passable) << "the verdict is the newer level's";
    editor::Way stale;
    EXPECT_FALSE(proof.takeVerdict(stale)) << "the older proof says nothing";
}

// Wherever the round's robot stands, the proof flies it from a round's start, at rest.
TEST_F(LiveProofTest, TheRobotIsFlownFromItsStartWhereverItStands) {
    proof.prove(kPhysics, robot, level);
    const editor::Way fromStart = verdictOf(proof);
    Entity flying = robot;
    flying.setX(300);
    flying.setY(20);
    flying.dy = 7;
    proof.prove(kPhysics, flying, level);
    const editor::Way fromElsewhere = verdictOf(proof);
    EXPECT_EQ(fromElsewhere.centreY, fromStart.centreY);
    EXPECT_EQ(fromElsewhere.climbing, fromStart.climbing);
}

// The way drawn is one of the flights the pilot kept alive to the end, frame by frame.
TEST(Way, FollowsAFlightThatGoesThrough) {
    captureStdout();
    Entity robot = EntityReader().getEntity("robot");
    flight::putAtStart(robot);
    Level level(8, 64, TileReader());
    LevelReader().populateLevel("level_1", level, TileImages());
    capturedStdout();
    const pilot::ProofResult result = pilot::proveLevel(kPhysics, robot, level, false);
    ASSERT_TRUE(result.passable);
    const editor::Way way = editor::wayOf(result, robot, pilot::EmptyCells::of(level));
    ASSERT_EQ(way.centreY.size(), static_cast<size_t>(pilot::kFramesPerLoop));
    EXPECT_EQ(way.startX, robot.box.x + robot.box.w / 2);
    EXPECT_EQ(way.narrowestColumn, result.flight.narrowestColumn);
    for (size_t f = 0; f < way.centreY.size(); ++f) {
        const std::vector<int32_t>& through = result.flight.frames[f].throughY;
        const int32_t top = way.centreY[f] - robot.box.h / 2;
        ASSERT_TRUE(std::binary_search(through.begin(), through.end(), top)) << "frame " << f;
    }
}

}  // namespace
