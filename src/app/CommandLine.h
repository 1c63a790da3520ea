#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "pilot/PersonGrade.h"
#include "readers/LevelFiles.h"

// The game's command line. With no options the game plays level_0 exactly as it always has;
// options choose another level or a steady pace, check a level without playing it, or ask for
// help or the version.
namespace cli {

enum class Action {
    Play,      // open the window and play `level`
    Check,     // check `level` without a window, drawing its map into `map` when one is named
    Generate,  // write a new level `level`, generated from `seed` at `grade`
    Help,      // print the usage on standard output and exit 0
    Version,   // print the version on standard output and exit 0
    Refused,   // print `error` and the usage on standard error and exit kUsageError
};

// Exit code of a command line that can't be carried out.
constexpr int kUsageError = 2;

// Which game the window opens: the game as its players first met it, the level studio (--edit)
// or the player's game (--play).
enum class Screen { Game, Studio, Play };

struct Options {
    Action action = Action::Play;
    std::string level = kDefaultLevel;  // the name of data/levels/<level>.lvl
    Screen screen = Screen::Game;
    std::string map;         // with Check: the PNG file to draw the level's map into
    bool seedGiven = false;  // with Generate: --seed was given, and `seed` is it
    uint64_t seed = 0;
    pilot::Grade grade = pilot::Grade::Fair;  // with Generate
    int framesPerSecond = 0;  // with Play: the pace asked for with --fps, or 0 for the game's own
    std::string error;        // why the command line was refused
};

// Reads the arguments after the program's name. Options may be given as `--level NAME` or
// `--level=NAME`; `--` ends the options. Help or version anywhere wins over the rest. `--map`
// goes only with `--check`, and `--check` names its level itself, so not with `--level`;
// `--fps` paces the game's window, which `--check` doesn't open; `--edit` opens a level to play
// and edit, so not with `--check` either. `--generate` names its level itself and opens no
// window: it goes with `--seed` and `--grade` alone, and they only with it. `--play` and `--edit`
// open two different games and exclude each other; `--play` opens a window to play in, so it goes
// with neither `--check` nor `--generate`.
// The window opens `unasked` when no option asks for a game (--play, --edit): the game as its
// players first met it, unless the one who started it (./run.sh) chose another.
Options parse(const std::vector<std::string>& args, Screen unasked = Screen::Game);
Options parse(int argc, const char* const argv[], Screen unasked = Screen::Game);

// The game a window opens when the command line asks for none: ZEPHLARK_GAME=play in the
// environment (`value`, null when it is not set) chooses the player's game, anything else the
// game as its players first met it.
Screen unaskedScreen(const char* value);

// Empty when `name` names a file inside data/levels/; otherwise why it doesn't.
std::string levelNameProblem(const std::string& name);

// The seed that `text` gives with --seed: a whole number from 0 to 18446744073709551615 in
// plain decimal digits. False, with the reason in `problem`, for anything else.
bool seedFrom(const std::string& text, uint64_t& seed, std::string& problem);

// The frames a second that `text` asks for with --fps, a whole number from 1 to 1000 in plain
// decimal digits; 0, with the reason in `problem`, when it asks for none of them.
int frameRateFrom(const std::string& text, std::string& problem);

// What --help prints.
std::string usage();

// What --version prints.
std::string version();

// Carries out Help, Version and Refused: writes to `out` or `err` and returns the exit code.
// Play, Check and Generate are carried out by the game, the level checker and the generator.
int answer(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace cli
