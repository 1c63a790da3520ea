// A steady game frame's drawing asks for no memory: the background, the level, the robot, the
// text of both fonts, the brush preview and the flip, with the drawing switches in each of
// their states. Every allocation through operator new in this program is counted (the counter
// the benchmarks report with); frames run in-process under the dummy video driver.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "GameDriving.h"
#include "app/Game.h"

namespace {

// What a frame queues in the game: a line of the editor's text, a number, and the crash text.
void queueText(Game& game) {
    game.scene.graphics.fonts[1].print("Brush: square_0", 64, 0);
    game.scene.graphics.fonts[1].print(42, 145, 9);
    game.scene.graphics.fonts[0].print("Crashed!", 339, 220);
    game.scene.graphics.fonts[0].print("Press Enter to restart.", 276, 238);
}

TEST(SteadyFrames, DrawingAGameFrameAllocatesNothing) {
    std::unique_ptr<Game> game = quietGame();
    game->scene.sleep = [](Uint32) {};
    startRound(*game);
    // A brush to preview: the first rock of the level.
    for (const std::vector<Tile>& cells : game->scene.round.level().grid) {
        for (const Tile& tile : cells) {
            if (tile.type != EMPTY && game->editor.brushPreview.type == EMPTY) {
                game->editor.brushPreview = tile;
            }
        }
    }
    ASSERT_NE(game->editor.brushPreview.type, EMPTY);
    ASSERT_FALSE(game->scene.showWelcomeScreen);
    ASSERT_FALSE(game->scene.round.restartDue());

    const struct {
        bool debug;
        bool outlines;
    } cases[] = {{false, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "debug " << c.debug << ", outlines " << c.outlines);
        game->scene.graphics.debug = c.debug;
        game->scene.graphics.outlines = c.outlines;
        // The first frames give the text queues the room they keep from then on.
        for (int warm = 0; warm < 3; ++warm) {
            queueText(*game);
            game->draw();
        }
        // The counter sees what the game allocates: a copy of the level's rows takes memory.
        const long beforeCopy = allocationCount();
        const std::vector<std::vector<Tile>> rows = game->scene.round.level().grid;
        ASSERT_EQ(rows.size(), 8u);
        ASSERT_GT(allocationCount(), beforeCopy);

        const long before = allocationCount();
        for (int n = 0; n < 30; ++n) {
            queueText(*game);
            game->draw();
        }
        EXPECT_EQ(allocationCount() - before, 0) << "allocations in 30 steady frames";
        EXPECT_TRUE(game->scene.graphics.fonts[0].glyphs.empty()) << "the text was drawn";
    }
    game->scene.graphics.release();
}

// The player's game draws its distance in large figures and its crash message: once the round
// has ended, its frames ask for no memory either.
TEST(SteadyFrames, DrawingAPlayersGameFrameAllocatesNothing) {
    captureStdout();
    auto game = playersGame("level_0");
    capturedStdout();
    game->scene.sleep = [](Uint32) {};
    drainQueue();
    startRound(*game);
    captureStdout();
    for (int i = 0; i < 2000 && !game->scene.round.crashed(); ++i) {
        game->runFrame();
    }
    capturedStdout();
    ASSERT_TRUE(game->scene.round.crashed());
    // The caves are graded on a thread of their own, whose allocations the counter would see
    // too: the frames are counted once it is done.
    game->finishGrading();
    for (int warm = 0; warm < 3; ++warm) {
        game->queueCrashLine();
        game->draw();
    }
    const long before = allocationCount();
    for (int n = 0; n < 30; ++n) {
        ASSERT_TRUE(game->queueCrashLine());
        game->draw();
    }
    EXPECT_EQ(allocationCount() - before, 0) << "allocations in 30 steady frames";
    EXPECT_TRUE(game->scene.graphics.fonts[0].glyphs.empty()) << "the text was drawn";
    game->scene.graphics.release();
}

}  // namespace
