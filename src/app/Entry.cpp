#include "app/Entry.h"

#include <iostream>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/Game.h"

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
    std::cout << "Ready!" << std::flush;

    while (!game.quitRequested()) {
        if (!game.runFrame()) {
            break;
        }
    }

    game.teardown();
    return 0;
}
