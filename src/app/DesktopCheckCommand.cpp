#include "app/CheckCommand.h"
#include "checker/CheckRun.h"
#include "world/Playfield.h"

int runCheckCommand(const cli::Options& options, std::ostream& out, std::ostream& err) {
    // No window: the level is read and flown exactly as the game would, and reported.
    const level_check::Setup setup{kPlayfieldPhysics, playfield::kLevelRows,
                                   playfield::kLevelColumns};
    return level_check::run(options.level, options.map, setup, out, err);
}
