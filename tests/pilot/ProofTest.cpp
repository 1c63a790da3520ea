// The whole proof of a level, flown at once, in slices, or on a thread of its own while the game
// goes on with its level, comes to the same verdict as the searches it is made of.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "LevelAtItsStart.h"
#include "pilot/Proof.h"

namespace {

class Proof : public LevelAtItsStart {
protected:
    // Closes the cave with a column of squares at grid column `column`.
    void closeColumn(int32_t column) {
        for (int32_t row = 0; row < level->getRows(); ++row) {
            Tile square = level->reader("square_0");
            square.graphicIndex = 0;
            level->insertTile(square, row, column);
        }
    }
};

TEST_F(Proof, AnOpenLevelIsPassableFromEveryWayARoundCanBegin) {
    const pilot::ProofResult result = pilot::proveLevel(kPlayfieldPhysics, robot, *level);
    EXPECT_TRUE(result.passable);
    EXPECT_EQ(result.startsFlown, 48u);
    EXPECT_TRUE(result.flight.passable);
    EXPECT_EQ(result.flight.framesFlown, pilot::kProofLoops * pilot::kFramesPerLoop);
    EXPECT_GE(result.flight.narrowestFrame, 0) << "the plain flight keeps its way";
}

TEST_F(Proof, AClosedColumnStopsTheProofAtThePlainStartWithItsColumn) {
    closeColumn(8);
    const pilot::ProofResult result = pilot::proveLevel(kPlayfieldPhysics, robot, *level);
    EXPECT_FALSE(result.passable);
    EXPECT_TRUE(result.failedAtPlainStart);
    EXPECT_EQ(result.startsFlown, 1u);
    EXPECT_EQ(result.failed.crashColumn, 8);
}

// A round in progress has scrolled the level part-way: the proof still flies it from a round's
// start, its own column 0 first, and names the level's own columns.
TEST_F(Proof, ALevelScrolledByARoundIsProvedFromARoundsStart) {
    closeColumn(level->gridColumn(8));
    const pilot::ProofResult fresh = pilot::proveLevel(kPlayfieldPhysics, robot, *level);
    for (int i = 0; i < 8 * 5 + 3; ++i) {
        level->scroll(-8, 0);
    }
    ASSERT_EQ(level->firstColumn, 5);
    ASSERT_EQ(level->scrollX, -24);
    const pilot::ProofResult scrolled = pilot::proveLevel(kPlayfieldPhysics, robot, *level);
    EXPECT_FALSE(scrolled.passable);
    EXPECT_EQ(scrolled.failed.crashColumn, 8);
    EXPECT_EQ(scrolled.failed.crashFrame, fresh.failed.crashFrame);
    EXPECT_EQ(scrolled.failed.crashRow, fresh.failed.crashRow);
}

TEST_F(Proof, FlownInSlicesItComesToTheSameVerdictAsAtOnce) {
    closeColumn(30);
    const pilot::ProofResult whole = pilot::proveLevel(kPlayfieldPhysics, robot, *level);
    pilot::LevelProof proof(kPlayfieldPhysics, robot, *level);
    int slices = 0;
    while (!proof.advance(7)) {
        ++slices;
    }
    EXPECT_GT(slices, 10);
    EXPECT_EQ(proof.result().passable, whole.passable);
    EXPECT_EQ(proof.result().failed.crashFrame, whole.failed.crashFrame);
    EXPECT_EQ(proof.result().failed.crashRow, whole.failed.crashRow);
    EXPECT_EQ(proof.result().failed.crashColumn, whole.failed.crashColumn);
}

// Once built, the proof keeps nothing of the level: the game may change, scroll and even drop
// its level while the proof flies on another thread.
TEST_F(Proof, FliesOnAThreadOfItsOwnWhileTheGameGoesOnWithItsLevel) {
    const pilot::ProofResult expected = pilot::proveLevel(kPlayfieldPhysics, robot, *level);
    auto proof = std::make_unique<pilot::LevelProof>(kPlayfieldPhysics, robot, *level);
    std::thread worker([&proof] {
        while (!proof->advance(16)) {
        }
    });
    for (int i = 0; i < 200; ++i) {
        level->scroll(-8, 0);
        Level copy = *level;
        copy.scroll(-8, 0);
    }
    closeColumn(3);
    level.reset();
    worker.join();
    EXPECT_EQ(proof->result().passable, expected.passable);
    EXPECT_EQ(proof->result().flight.narrowestColumn, expected.flight.narrowestColumn);
    EXPECT_EQ(proof->result().flight.narrowestFlights, expected.flight.narrowestFlights);
}

}  // namespace
