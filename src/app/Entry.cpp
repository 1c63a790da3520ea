#include "app/Entry.h"

#include <cstdlib>
#include <iostream>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GenerateCommand.h"
#include "app/PlayersGame.h"
#include "app/SpeedControl.h"
#include "app/Studio.h"
#include "audio/Sound.h"
#include "play/BestFile.h"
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

// The frames of a screen, until a quit; then its teardown. The pace is the one --fps asks
// for, or the screen's own.
template <typename Screen>
int play(Screen& screen, int framesPerSecond) {
    screen.scene.pacer.setRate(framesPerSecond);
    offerSpeedControl(&screen.scene.pacer);
    while (!screen.quitRequested()) {
        if (!screen.runFrame()) {
            break;
        }
    }
    offerSpeedControl(nullptr);
    screen.teardown();
    return 0;
}

// The game as it always was, and the studio: the console says when they are loaded.
template <typename Screen>
int playLoudly(const cli::Options& options, int ownPace) {
    std::cout << "Loading. . . ";
    Screen screen(options.level);
    std::cout << "Ready!" << std::flush;
    return play(screen, options.framesPerSecond != 0 ? options.framesPerSecond : ownPace);
}

// The player's game warns on standard error.
void warnOnStandardError(const std::string& line) {
    std::cerr << line << std::endl;
}

// The player's game keeps standard output for its rounds, and plays its sounds: no other
// screen opens the audio device.
int playersGame(const cli::Options& options) {
    PlayersGame screen(options.level, play::bestFileName(), warnOnStandardError);
    audio::Sound sound;
    sound.open();
    playThrough(screen.cues, sound);
    return play(screen, options.framesPerSecond != 0 ? options.framesPerSecond
                                                     : PlayersGame::kFramesPerSecond);
}

}  // namespace

int SDL_main(int argc, char* argv[]) {
    const cli::Options options =
        cli::parse(argc, argv, cli::unaskedScreen(std::getenv("ZEPHLARK_GAME")));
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
    switch (options.screen) {
        case cli::Screen::Studio:
            return playLoudly<Studio>(options, Studio::kFramesPerSecond);
        case cli::Screen::Play:
            return playersGame(options);
        case cli::Screen::Game:
            break;
    }
    // As fast as the machine draws, unless --fps asks for a pace.
    return playLoudly<Game>(options, 0);
}
