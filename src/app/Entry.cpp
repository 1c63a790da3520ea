#include "app/Entry.h"

#include <iostream>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/SpeedControl.h"

int SDL_main(int argc, char* argv[]) {
    const cli::Options options = cli::parse(argc, argv);
    if (options.action == cli::Action::Check) {
        return runCheckCommand(options, std::cout, std::cerr);
    }
    if (options.action != cli::Action::Play) {
        return cli::answer(options, std::cout, std::cerr);
    }

    std::cout << "Loading. . . ";
    Game game(options.level, options.studio);
    game.pacer.setRate(options.framesPerSecond);
    std::cout << "Ready!" << std::flush;
    offerSpeedControl(&game.pacer);

    while (!game.quitRequested()) {
        if (!game.runFrame()) {
            break;
        }
    }

    offerSpeedControl(nullptr);
    game.teardown();
    return 0;
}
