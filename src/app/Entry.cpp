#include "app/Entry.h"

#include <iostream>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GenerateCommand.h"
#include "app/SpeedControl.h"
#include "audio/Sound.h"
#include "world/DataFolder.h"

namespace {

// Finds the game's data before anything is read: data/ in the working directory, else the data
// installed with the game. A game that finds neither says once where it looked; every file it
// then misses is reported as usual.
void findData() {
    const data_folder::Location location = data_folder::locate(data_folder::ownExecutable());
    if (location.where == data_folder::Where::Nowhere) {
        std::cout << data_folder::nothingFoundMessage(location) << '\n';
    }
    data_folder::use(location);
}

}  // namespace

int SDL_main(int argc, char* argv[]) {
    const cli::Options options = cli::parse(argc, argv);
    if (options.action == cli::Action::Play || options.action == cli::Action::Check ||
        options.action == cli::Action::Generate) {
        findData();
    }
    if (options.action == cli::Action::Check) {
        return runCheckCommand(options, std::cout, std::cerr);
    }
    if (options.action == cli::Action::Generate) {
        return runGenerateCommand(options, std::cout, std::cerr);
    }
    if (options.action != cli::Action::Play) {
        return cli::answer(options, std::cout, std::cerr);
    }

    // The player's game keeps standard output for its rounds.
    const ModeChoice choice = options.player   ? ModeChoice::Play
                              : options.studio ? ModeChoice::Edit
                                               : ModeChoice::AsFirstMet;
    const bool quiet = choice == ModeChoice::Play;
    if (!quiet) {
        std::cout << "Loading. . . ";
    }
    Game game(options.level, choice);
    game.pacer.setRate(options.framesPerSecond);
    // The player's game plays its sounds; no other way of the game opens the audio device.
    audio::Sound sound;
    if (choice == ModeChoice::Play) {
        sound.open();
        playThrough(game.playersGame.cues, sound);
    }
    if (!quiet) {
        std::cout << "Ready!" << std::flush;
    }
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
