// The pilot's ways through the shipped caves, flown by the game itself: the pilot finds inputs
// that carry the robot round each level without touching rock, and the running game, given those
// inputs as key events, flies them.
#include <gtest/gtest.h>

#include <memory>

#include "GameDriving.h"
#include "SdlEvents.h"
#include "app/Game.h"
#include "pilot/Pilot.h"

namespace {

using pilot::findPassage;
using pilot::Flightplan;
using pilot::kFramesPerLoop;

// The pilot's flight, replayed in the game with key events, lasts just as long and ends in
// the same place: the pilot flies by the game's rules, and each shipped level can be played.
class PassabilityInTheGame : public testing::TestWithParam<const char*> {};

TEST_P(PassabilityInTheGame, TheGameFliesThePilotsPlanWithoutACrash) {
    const std::unique_ptr<Game> playing = quietGame(GetParam());
    Game& game = *playing;
    game.scene.sleep = [](Uint32) {};
    startRound(game);

    Level level = game.scene.round.level();
    const pilot::Start start{game.scene.round.climbPhase(), game.scene.round.level().scrollX};
    const int32_t frames = kFramesPerLoop + 100;
    const Flightplan plan = findPassage(kPlayfieldPhysics, game.scene.round.robot(), level, frames, start);
    ASSERT_TRUE(plan.passable) << "crashed by frame " << plan.framesFlown;

    bool holding = false;
    for (int32_t frame = 0; frame < frames; ++frame) {
        if (plan.climbing[frame] != holding) {
            holding = plan.climbing[frame];
            push(keyEvent(holding ? SDL_KEYDOWN : SDL_KEYUP, SDLK_SPACE));
        }
        game.runFrame();
        ASSERT_FALSE(game.scene.round.crashed()) << "crashed in frame " << frame;
    }
    EXPECT_EQ(game.scene.round.robot().box.x, flight::kStartX);
    EXPECT_EQ(game.scene.round.robot().box.y, plan.endY);
    EXPECT_EQ(game.scene.round.robot().dy, plan.endDy);
    game.scene.graphics.release();
}

INSTANTIATE_TEST_SUITE_P(Passability, PassabilityInTheGame, testing::Values("level_0", "level_1"));

}  // namespace
