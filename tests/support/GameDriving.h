// Building the game and running its frames in tests, with its console output kept out of the
// test log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CapturedOutput.h"
#include "SdlEvents.h"
#include <iostream>

#include "app/Game.h"
#include "app/PlayersGame.h"
#include "app/Studio.h"
#include "play/BestFile.h"

// A game as SDL_main builds it, with SDL's event queue emptied of anything left behind.
inline std::unique_ptr<Game> quietGame(const std::string& level = kDefaultLevel) {
    captureStdout();
    auto game = std::make_unique<Game>(level);
    capturedStdout();
    drainQueue();
    return game;
}

// The player's game as the entry builds it: its bests in the player's state folder, what goes
// wrong with them said on standard error.
inline std::unique_ptr<PlayersGame> playersGame(const std::string& level = kDefaultLevel) {
    return std::make_unique<PlayersGame>(level, play::bestFileName(), [](const std::string& line) {
        std::cerr << line << std::endl;
    });
}

// One frame of any of the game's screens; a new round reads the level again and writes a line
// per cell.
template <typename Screen>
void quietFrame(Screen& game) {
    captureStdout();
    game.runFrame();
    capturedStdout();
}

// Leaves the welcome picture with Enter; the first game frame then begins the round.
template <typename Screen>
void startRound(Screen& game) {
    push(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    quietFrame(game);
    push(keyEvent(SDL_KEYUP, SDLK_RETURN));
    quietFrame(game);
    ASSERT_FALSE(game.scene.showWelcomeScreen);
    ASSERT_FALSE(game.scene.round.restartDue());
    ASSERT_FALSE(game.scene.round.crashed());
}
