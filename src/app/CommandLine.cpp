/*
 * Turns the program's arguments into Options and answers the requests that need no game. The argv
 * overload drops the program name and hands the strings to the vector overload. That overload
 * walks every argument and keeps only the first problem it meets. It then refuses conflicting
 * combinations and chooses the action, with help first, then version, then refusal, then check,
 * then generate. answer prints help, version or the refusal and returns the exit code; for the
 * remaining actions it prints nothing and returns 0.
 */
#include "app/CommandLine.h"

#include <ostream>

#include "app/FramePacer.h"
#include "input/Bindings.h"
#include "readers/LevelReader.h"

#ifndef ZEPHLARK_VERSION
// Used when the build defines no version, so --version still prints a line.
#define ZEPHLARK_VERSION "unknown"
#endif

namespace cli {

namespace {

// The longest name the readers take: data/levels/ + name + .lvl within 255 characters.
constexpr std::size_t kMaxLevelName =
    255 - sizeof(kLevelDirectory) + 1 - sizeof(kLevelExtension) + 1;

// Only action and error are set; every other field keeps its default, so a refusal carries no
// half-parsed values.
Options refused(std::string why) {
    Options options;
    options.action = Action::Refused;
    options.error = std::move(why);
    return options;
}

// Comparing from position 0 never throws. When text is shorter than prefix, the whole text is
// compared and differs, so the result is false.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// `--name` alone or `--name=value`.
bool isOption(const std::string& arg, const std::string& name) {
    // Requiring '=' after the name keeps an argument such as `--levelx` from passing as `--level`.
    return arg == name || startsWith(arg, name + "=");
}

// What each option that takes a value needs, as its refusal says when the value is missing.
std::string valueNeeded(const std::string& name) {
    // --level, --check and --generate are not listed and fall through to "a level name".
    if (name == "--map") {
        return "a file name";
    }
    if (name == "--fps") {
        return "a number of frames a second";
    }
    if (name == "--seed") {
        return "a number";
    }
    if (name == "--grade") {
        return "a grade: easy, fair, hard or expert";
    }
    return "a level name";
}

// The value of the option at args[i], from `--name=value` or from the next argument (which
// `i` then moves past). A following option is taken for a forgotten value, not for the value
// itself. Returns false, noting the first problem, when there is no value.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, std::string& problem) {
    // isOption matched, so any argument other than the bare name is `name=value`, and the value
    // starts just past the '='. `--map=` gives an empty value, which the caller refuses as an
    // empty name.
    const std::string& arg = args[i];
    if (arg != name) {
        value = arg.substr(name.size() + 1);
        return true;
    }
    // In `--level --edit` the next argument starts with '-', so --level is refused as needing a
    // level name. Because i does not move, --edit is then read as an option of its own. A negative
    // number such as `--fps -5` counts as a missing value in the same way.
    if (i + 1 >= args.size() || startsWith(args[i + 1], "-")) {
        // A later problem never overwrites the first, so the message names the earliest fault.
        if (problem.empty()) {
            problem = "option '" + name + "' needs " + valueNeeded(name);
        }
        return false;
    }
    // The pre-increment moves i onto the value, and the loop's own ++i then steps past it.
    value = args[++i];
    return true;
}

// A screen's keys from its table, a line's key names in a column of 20 (on a line of their own
// when longer) and what they do beside them; in the studio its own lines alone (`ownOnly`),
// the game's being listed before.
std::string keyLines(const input::Bindings& bindings, bool ownOnly = false) {
    // For keys "Up", two spaces, the names and 18 spaces of padding put the help at column 22. A
    // 25-character name ends its line, and the help starts on the next line after 22 spaces. Each
    // newline inside the help is followed by the same 22 spaces, so continuation lines line up
    // under the first.
    constexpr std::size_t kKeyColumn = 20;
    std::string text;
    for (const input::Binding& binding : bindings) {
        if (ownOnly && binding.gameToo) {
            continue;
        }
        const std::string names = binding.keys;
        text += "  " + names;
        if (names.size() < kKeyColumn) {
            text += std::string(kKeyColumn - names.size(), ' ');
        } else {
            text += "\n" + std::string(kKeyColumn + 2, ' ');
        }
        for (const char* c = binding.help; *c != '\0'; ++c) {
            text += *c;
            if (*c == '\n') {
                text += std::string(kKeyColumn + 2, ' ');
            }
        }
        text += "\n";
    }
    return text;
}

}  // namespace

// Returns an empty string when the name is acceptable, otherwise the reason. The `..` search also
// refuses names like "a..b". "." needs its own test because it holds no pair of dots.
std::string levelNameProblem(const std::string& name) {
    if (name.empty()) {
        return "the level name is empty";
    }
    if (name.find('/') != std::string::npos) {
        return "a level name can't hold a slash: levels are read from data/levels/";
    }
    if (name == "." || name == ".." || name.find("..") != std::string::npos) {
        return "a level name can't hold \"..\": levels are read from data/levels/";
    }
    if (name.size() > kMaxLevelName) {
        return "the level name is longer than " + std::to_string(kMaxLevelName) + " characters";
    }
    return {};
}

// Only plain digits pass, so a sign, a space or an empty string is refused, while leading zeros
// are fine. The overflow test stops before value * 10 + d can pass UINT64_MAX. For
// "18446744073709551616", value is 1844674407370955161 before the last digit, and (UINT64_MAX - 6)
// / 10 is 1844674407370955160, so it is refused. With a final 5 the bound is 1844674407370955161
// and the seed is taken. seed is written only on success.
bool seedFrom(const std::string& text, uint64_t& seed, std::string& problem) {
    const std::string why =
        "invalid seed '" + text + "': --seed takes a whole number from 0 to 18446744073709551615";
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        problem = why;
        return false;
    }
    uint64_t value = 0;
    for (const char digit : text) {
        const uint64_t d = static_cast<uint64_t>(digit - '0');
        if (value > (UINT64_MAX - d) / 10) {
            problem = why;
            return false;
        }
        value = value * 10 + d;
    }
    seed = value;
    return true;
}

// Returns 0 with problem set on any failure, and the rate otherwise. A callee result of 0
// therefore reads the same as no --fps in the combination checks.
int frameRateFrom(const std::string& text, std::string& problem) {
    const std::string range = std::to_string(FramePacer::kMinRate) + " to " +
                              std::to_string(FramePacer::kMaxRate) + " frames a second";
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        problem = "invalid frame rate '" + text + "': --fps takes a whole number, " + range;
        return 0;
    }
    // Leading zeros aside, more than four digits is beyond any rate taken (and beyond an int).
    const std::size_t first = text.find_first_not_of('0');
    // All zeros, as in "000", become "0" and then fail the range check. "0060" becomes "60".
    const std::string digits = first == std::string::npos ? "0" : text.substr(first);
    const int rate = digits.size() > 4 ? FramePacer::kMaxRate + 1 : std::stoi(digits);
    if (rate < FramePacer::kMinRate || rate > FramePacer::kMaxRate) {
        problem = "frame rate " + text + " is out of range: --fps takes " + range;
        return 0;
    }
    return rate;
}

// Scanning goes on after a problem so that a later --help or --version still wins. Value-taking
// options read only their first problem, so one bad argument yields one message.
Options parse(const std::vector<std::string>& args, Screen unasked) {
    Options options;
    bool help = false;
    bool showVersion = false;
    bool checked = false;    // --check was given
    bool played = false;     // --level was given
    bool generated = false;  // --generate was given
    bool graded = false;     // --grade was given
    bool studio = false;     // --edit was given
    bool player = false;     // --play was given
    std::string problem;     // the first one found; reported unless help or version is asked for

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // `--` ends the options; anything after it is refused as unexpected rather than read as a
        // name.
        if (arg == "--") {
            if (i + 1 < args.size() && problem.empty()) {
                problem = "unexpected argument '" + args[i + 1] + "'";
            }
            break;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            showVersion = true;
        } else if (arg == "--edit") {
            studio = true;
        } else if (arg == "--play") {
            player = true;
        } else if (isOption(arg, "--level") || isOption(arg, "--check") ||
                   isOption(arg, "--generate")) {
            // Strips any `=value`, so takeValue gets the bare option name it compares against.
            const std::string option = arg.substr(0, arg.find('='));
            std::string name;
            // With no value, neither the level nor the option's flag is set. The problem is
            // already recorded.
            if (!takeValue(args, i, option, name, problem)) {
                continue;
            }
            const std::string why = levelNameProblem(name);
            if (!why.empty() && problem.empty()) {
                problem = "invalid level name '" + name + "': " + why;
            }
            // The name is stored even when invalid, since the refusal already stands. When the
            // option repeats, the last name given wins.
            options.level = name;
            (option == "--check" ? checked : option == "--generate" ? generated : played) = true;
        } else if (isOption(arg, "--map")) {
            std::string file;
            if (!takeValue(args, i, "--map", file, problem)) {
                continue;
            }
            if (file.empty() && problem.empty()) {
                problem = "the map's file name is empty";
            }
            options.map = file;
        } else if (isOption(arg, "--seed")) {
            std::string text;
            if (!takeValue(args, i, "--seed", text, problem)) {
                continue;
            }
            std::string why;
            if (!seedFrom(text, options.seed, why) && problem.empty()) {
                problem = why;
            }
            // Set even for an invalid seed. The problem found above already decides the outcome.
            options.seedGiven = true;
        } else if (isOption(arg, "--grade")) {
            std::string text;
            if (!takeValue(args, i, "--grade", text, problem)) {
                continue;
            }
            if (!pilot::gradeNamed(text, options.grade) && problem.empty()) {
                problem = "invalid grade '" + text + "': --grade takes easy, fair, hard or expert";
            }
            graded = true;
        } else if (isOption(arg, "--fps")) {
            std::string text;
            if (!takeValue(args, i, "--fps", text, problem)) {
                continue;
            }
            std::string why;
            // frameRateFrom returns 0 on failure, which leaves framesPerSecond as unset.
            options.framesPerSecond = frameRateFrom(text, why);
            if (!why.empty() && problem.empty()) {
                problem = why;
            }
        } else if (startsWith(arg, "-")) {
            if (problem.empty()) {
                problem = "unknown option '" + arg + "'";
            }
        } else if (problem.empty()) {
            problem = "unexpected argument '" + arg + "'";
        }
    }

    // Each pairing test runs only while no problem is recorded, so at most one conflict is
    // reported. Their order decides which one: `--generate x --level y` gets the --generate
    // message.
    if (problem.empty() && player && studio) {
        problem = "--play opens the player's game and --edit the level studio; choose one";
    }
    if (problem.empty() && player && (checked || generated)) {
        problem = std::string("--play opens a window to play in; it can't go with ") +
                  (checked ? "--check" : "--generate");
    }
    if (problem.empty() && generated && (checked || played || studio)) {
        problem =
            "--generate names the new level and opens no window; it goes with --seed and "
            "--grade alone";
    }
    if (problem.empty() && generated && (!options.map.empty() || options.framesPerSecond != 0)) {
        problem =
            "--generate opens no window and draws no map; it goes with --seed and --grade "
            "alone";
    }
    // --seed and --grade mean nothing without --generate; the message names --seed when both are
    // given.
    if (problem.empty() && !generated && (options.seedGiven || graded)) {
        problem = std::string("option '") + (options.seedGiven ? "--seed" : "--grade") +
                  "' goes with --generate";
    }
    if (problem.empty() && checked && played) {
        problem = "--check names the level to check; it can't go with --level";
    }
    // --map only draws a map for --check, so any other use is refused.
    if (problem.empty() && !options.map.empty() && !checked) {
        problem = "option '--map' goes with --check";
    }
    if (problem.empty() && options.framesPerSecond != 0 && checked) {
        problem = "option '--fps' paces the game's window, which --check doesn't open";
    }
    if (problem.empty() && checked && studio) {
        problem = "--edit opens the level studio; it can't go with --check";
    }
    // Help and version skip the refusal, so `--help --bogus` prints help and exits 0. Without
    // check or generate, the action stays as Options sets it.
    if (help) {
        options.action = Action::Help;
    } else if (showVersion) {
        options.action = Action::Version;
    } else if (!problem.empty()) {
        return refused(problem);
    } else if (checked) {
        options.action = Action::Check;
    } else if (generated) {
        options.action = Action::Generate;
    }
    // --edit takes precedence over --play. This matters only under help or version, since both
    // together are otherwise refused above. With neither, the caller's choice stands.
    options.screen = studio ? Screen::Studio : player ? Screen::Play : unasked;
    return options;
}

// Only the exact text "play" selects the player's game. A null pointer or any other text gives the
// plain game.
Screen unaskedScreen(const char* value) {
    return value != nullptr && std::string(value) == "play" ? Screen::Play : Screen::Game;
}

// argv[0] is the program's own name and is skipped.
Options parse(int argc, const char* const argv[], Screen unasked) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parse(args, unasked);
}

// The key tables are spliced in between the fixed text. The studio lists only its own keys,
// because the game's keys are printed just before.
std::string usage() {
    return "Usage: zephlark [options]\n"
           "A side-scrolling flight game with a tile editor built in. It reads its data from\n"
           "data/ in the working directory, or else from the data installed with it; on\n"
           "installed data your own levels live in ~/.local/share/zephlark/levels\n"
           "($XDG_DATA_HOME/zephlark/levels).\n"
           "\n"
           "Options:\n"
           "  --play         play the game as a game: 60 frames a second (unless --fps says\n"
           "                 otherwise), no editor, the distance of each round in columns\n"
           "                 and your best on each cave, kept in\n"
           "                 $XDG_STATE_HOME/zephlark/best (else in\n"
           "                 ~/.local/state/zephlark/best); a choice of cave on the welcome\n"
           "                 picture, P to pause, and one line per round on standard\n"
           "                 output. The menu entry and run.sh start it; the keys are below\n"
           "  --level NAME   play data/levels/NAME.lvl (or your own NAME.lvl) instead of\n"
           "                 level_0; every round reads it again. A level that doesn't exist\n"
           "                 yet starts empty.\n"
           "  --edit         open the level as a studio: edits stay across rounds, Tab\n"
           "                 stands the cave still to edit it, and no quit loses unsaved\n"
           "                 edits without asking (the keys are below)\n"
           "  --fps N        play at N frames a second (1 to 1000), the same pace on every\n"
           "                 machine; without it the game runs as fast as the machine lets\n"
           "                 it, and all its motion with it; the player's game (--play) and\n"
           "                 the studio (--edit) play at 60 frames a second unless --fps\n"
           "                 says otherwise\n"
           "  --check NAME   check data/levels/NAME.lvl and the files it uses without\n"
           "                 opening a window, then fly the automated pilot through it:\n"
           "                 one line per problem, as FILE:LINE:COLUMN: MESSAGE, then the\n"
           "                 verdict\n"
           "  --map FILE     with --check: also draw the whole level into the PNG picture\n"
           "                 FILE, with the way through and the problem cells marked\n"
           "  --generate NAME\n"
           "                 write a new cave, NAME.lvl, where Ctrl+S would save it,\n"
           "                 without opening a window: proven passable by the --check\n"
           "                 proof and graded for a person at the grade asked for; prints\n"
           "                 the file, the seed and the verdict. It never overwrites a\n"
           "                 level that exists.\n"
           "  --seed N       with --generate: the seed (0 to 18446744073709551615); the same\n"
           "                 seed and grade give the same cave on every machine. Without it\n"
           "                 the seed comes from the clock, and is printed\n"
           "  --grade GRADE  with --generate: easy, fair (without it), hard or expert\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "In the game (without --play or --edit):\n" +
           keyLines(input::kGameBindings) +
           "\n"
           "In the player's game (--play):\n" +
           keyLines(input::kPlayBindings) +
           "The mouse does nothing there, and standard output carries one line per round:\n"
           "\"Round 3: 312 columns, best 1,020\".\n"
           "\n"
           "In the studio (--edit), besides the game's keys and buttons:\n" +
           keyLines(input::kStudioBindings, true) +
           "\n"
           "With ZEPHLARK_GAME=play in the environment (run.sh sets it), the player's game\n"
           "opens where no option asks for another game.\n"
           "\n"
           "Exit status: 0 when the game ends normally, 1 when SDL can't start, 2 when the\n"
           "command line is wrong. With --check: 0 when the files are sound and the level\n"
           "can be flown, 1 when its files have problems, 3 when they are sound but no\n"
           "flight gets through, 4 when the map can't be written. With --generate: 0 when\n"
           "the level is written, 1 when it can't be, 2 also when the level exists already.\n";
}

std::string version() {
    return std::string("zephlark ") + ZEPHLARK_VERSION + "\n";
}

// A refusal goes to err, followed by a blank line and the full usage, and returns kUsageError.
// Play, Check and Generate print nothing here and return 0.
int answer(const Options& options, std::ostream& out, std::ostream& err) {
    switch (options.action) {
        case Action::Help:
            out << usage();
            return 0;
        case Action::Version:
            out << version();
            return 0;
        case Action::Refused:
            err << "zephlark: " << options.error << "\n\n" << usage();
            return kUsageError;
        case Action::Play:
        case Action::Check:
        case Action::Generate:
            break;
    }
    return 0;
}

}  // namespace cli
