#include "app/CheckCommand.h"
#include "app/Game.h"
#include "app/LevelCheck.h"

int runCheckCommand(const cli::Options& options, std::ostream& out, std::ostream& err) {
    // No window: the level is read and flown exactly as the game would, and reported.
    const level_check::Setup setup{
        Physics{Game::kScreenWidth, Game::kScreenHeight, Game::kTileSize}, Game::kLevelRows,
        Game::kLevelColumns};
    return level_check::run(options.level, options.map, setup, out, err);
}
