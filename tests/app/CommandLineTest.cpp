/*
 * Checks how the command line turns into options and answers. A table gives each argument list the
 * action it must produce and, depending on that action, the level, map file, frame rate or a piece
 * of the refusal's reason to look for. The other tests cover the level-name length limit, the
 * argc/argv form, and what help, version and a refusal write and return. They also cover the
 * --edit, --play, environment, --generate, --seed and --grade options.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// One row of the table. Rows may stop after the reason, because fields left out are
// value-initialized, so map stays empty and fps stays 0. Only the fields that the row's action
// checks matter; the rest are placeholders.
struct Case {
    const char* what;
    std::vector<std::string> args;
    cli::Action action;
    std::string level;     // the level played or checked (checked for Play and Check only)
    std::string errorHas;  // a piece of the refusal's reason (checked for Refused only)
    std::string map = {};  // the map's file (checked for Check only)
    int fps = 0;           // the pace asked for (checked for Play only)
};

class ParseTest : public testing::TestWithParam<Case> {};

// Play and Check rows must also come with an empty error, so a parse that finds a level but still
// records a reason fails here. Help and Version rows check the action alone.
TEST_P(ParseTest, GivesTheActionTheLevelAndTheReason) {
    const Case& c = GetParam();
    const cli::Options options = cli::parse(c.args);
    EXPECT_EQ(options.action, c.action);
    if (c.action == cli::Action::Play || c.action == cli::Action::Check) {
        EXPECT_EQ(options.level, c.level);
        EXPECT_TRUE(options.error.empty());
    }
    if (c.action == cli::Action::Play) {
        EXPECT_EQ(options.framesPerSecond, c.fps);
    }
    if (c.action == cli::Action::Check) {
        EXPECT_EQ(options.map, c.map);
    }
    if (c.action == cli::Action::Refused) {
        EXPECT_NE(options.error.find(c.errorHas), std::string::npos) << options.error;
    }
}

// At 256 characters this is well past the 239 that the length test below allows, so it must be
// refused as too long.
const std::string longName(256, 'a');

// The rows pin down precedence and values. --help wins over every other option and every error,
// before or after it. The last --level or --fps wins. A following word that starts with '-' is not
// taken as a name: "--level --version" gives Version, while "--level -x" is refused for a missing
// name. Names may not be empty, hold a slash or "..", or be too long. --fps takes a whole number
// from 1 to 1000, with leading zeros allowed but no sign, space or fraction.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ParseTest,
    testing::Values(
        Case{"nothing", {}, cli::Action::Play, "level_0", ""},
        Case{"level", {"--level", "level_1"}, cli::Action::Play, "level_1", ""},
        Case{"level with equals", {"--level=cave"}, cli::Action::Play, "cave", ""},
        Case{"the last level wins", {"--level", "a", "--level", "b"}, cli::Action::Play, "b", ""},
        Case{"dots inside a name", {"--level", "cave.v2"}, cli::Action::Play, "cave.v2", ""},
        Case{"help", {"--help"}, cli::Action::Help, "", ""},
        Case{"short help", {"-h"}, cli::Action::Help, "", ""},
        Case{"help wins over a bad option", {"--bogus", "--help"}, cli::Action::Help, "", ""},
        Case{"version", {"--version"}, cli::Action::Version, "", ""},
        Case{"help wins over version", {"--version", "--help"}, cli::Action::Help, "", ""},
        Case{"unknown option",
             {"--levle", "x"},
             cli::Action::Refused,
             "",
             "unknown option '--levle'"},
        Case{"stray argument",
             {"level_1"},
             cli::Action::Refused,
             "",
             "unexpected argument 'level_1'"},
        Case{"argument after --", {"--", "x"}, cli::Action::Refused, "", "unexpected argument 'x'"},
        Case{"missing name", {"--level"}, cli::Action::Refused, "", "needs a level name"},
        Case{"option for a name", {"--level", "--version"}, cli::Action::Version, "", ""},
        Case{"option for a name, no help",
             {"--level", "-x"},
             cli::Action::Refused,
             "",
             "needs a level name"},
        Case{"empty name", {"--level", ""}, cli::Action::Refused, "", "empty"},
        Case{"empty name with equals", {"--level="}, cli::Action::Refused, "", "empty"},
        Case{"slash", {"--level", "sub/cave"}, cli::Action::Refused, "", "slash"},
        Case{"absolute path", {"--level", "/etc/passwd"}, cli::Action::Refused, "", "slash"},
        Case{"parent", {"--level", ".."}, cli::Action::Refused, "", "\"..\""},
        Case{"parent inside", {"--level=a..b"}, cli::Action::Refused, "", "\"..\""},
        Case{"too long", {"--level", longName}, cli::Action::Refused, "", "longer than"},
        Case{"check", {"--check", "level_1"}, cli::Action::Check, "level_1", "", ""},
        Case{"check with equals", {"--check=cave"}, cli::Action::Check, "cave", "", ""},
        Case{"check and map",
             {"--check", "level_0", "--map", "map.png"},
             cli::Action::Check,
             "level_0",
             "",
             "map.png"},
        Case{"map first, with equals",
             {"--map=out/m.png", "--check=level_0"},
             cli::Action::Check,
             "level_0",
             "",
             "out/m.png"},
        Case{"help wins over check", {"--check", "x", "--help"}, cli::Action::Help, "", "", ""},
        Case{"check without a name", {"--check"}, cli::Action::Refused, "", "needs a level name"},
        Case{"check with a slash", {"--check", "a/b"}, cli::Action::Refused, "", "slash"},
        Case{"check of an empty name", {"--check="}, cli::Action::Refused, "", "empty"},
        Case{"check and level",
             {"--check", "a", "--level", "b"},
             cli::Action::Refused,
             "",
             "can't go with --level"},
        Case{"map without check",
             {"--map", "m.png"},
             cli::Action::Refused,
             "",
             "'--map' goes with --check"},
        Case{"map without a file",
             {"--check", "level_0", "--map"},
             cli::Action::Refused,
             "",
             "'--map' needs a file name"},
        Case{"map with an option for a file",
             {"--map", "--check", "level_0"},
             cli::Action::Refused,
             "",
             "'--map' needs a file name"},
        Case{"map of an empty name",
             {"--check", "level_0", "--map="},
             cli::Action::Refused,
             "",
             "file name is empty"},
        Case{"fps", {"--fps", "60"}, cli::Action::Play, "level_0", "", "", 60},
        Case{"fps with equals and a level",
             {"--fps=120", "--level", "cave"},
             cli::Action::Play,
             "cave",
             "",
             "",
             120},
        Case{"the slowest fps", {"--fps=1"}, cli::Action::Play, "level_0", "", "", 1},
        Case{"the fastest fps", {"--fps", "1000"}, cli::Action::Play, "level_0", "", "", 1000},
        Case{"fps with leading zeros", {"--fps=0030"}, cli::Action::Play, "level_0", "", "", 30},
        Case{"the last fps wins",
             {"--fps=30", "--fps=90"},
             cli::Action::Play,
             "level_0",
             "",
             "",
             90},
        Case{"fps of 0", {"--fps", "0"}, cli::Action::Refused, "", "frame rate 0 is out of range"},
        Case{"fps too high", {"--fps=1001"}, cli::Action::Refused, "", "1 to 1000 frames a second"},
        Case{"fps far too high",
             {"--fps=99999999999999999999"},
             cli::Action::Refused,
             "",
             "is out of range"},
        Case{
            "fps of a word", {"--fps=fast"}, cli::Action::Refused, "", "invalid frame rate 'fast'"},
        Case{"fps with a fraction", {"--fps=59.94"}, cli::Action::Refused, "", "whole number"},
        Case{
            "fps with a sign", {"--fps=+60"}, cli::Action::Refused, "", "invalid frame rate '+60'"},
        Case{"fps with a space", {"--fps", " 60"}, cli::Action::Refused, "", "invalid frame rate"},
        Case{"fps of an empty text", {"--fps="}, cli::Action::Refused, "", "invalid frame rate ''"},
        Case{"fps without a number",
             {"--level", "cave", "--fps"},
             cli::Action::Refused,
             "",
             "'--fps' needs a number of frames a second"},
        Case{"fps with a negative number",
             {"--fps", "-60"},
             cli::Action::Refused,
             "",
             "'--fps' needs a number of frames a second"},
        Case{"fps with check",
             {"--check", "level_0", "--fps", "60"},
             cli::Action::Refused,
             "",
             "'--fps' paces the game's window, which --check doesn't open"},
        Case{"help wins over a bad fps", {"--fps=0", "--help"}, cli::Action::Help, "", ""}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'. For example, "help wins over version" names the case
        // help_wins_over_version.
        for (char ch : std::string(info.param.what)) {
            // isalnum is given an unsigned char, since a negative char value is undefined for it.
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(CommandLine, TheLongestNameKeepsTheFileNameWithinWhatTheReadersOpen) {
    // data/levels/ + name + .lvl may be 255 characters long.
    const std::string longest(255 - 12 - 4, 'a');
    EXPECT_EQ(cli::levelNameProblem(longest), "");
    EXPECT_NE(cli::levelNameProblem(longest + "a"), "");
}

TEST(CommandLine, ArgcArgvSkipsTheProgramName) {
    const char* argv[] = {"zephlark", "--level", "level_1"};
    // parse(argc, argv) drops argv[0], so the program's own name is never read as a stray
    // argument. Given alone, it yields the default level.
    const cli::Options options = cli::parse(3, argv);
    EXPECT_EQ(options.action, cli::Action::Play);
    EXPECT_EQ(options.level, "level_1");
    const char* alone[] = {"zephlark"};
    EXPECT_EQ(cli::parse(1, alone).level, "level_0");
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputWithExitCodeZero) {
    std::ostringstream out, err;
    cli::Options help;
    help.action = cli::Action::Help;
    // Help returns 0, writes exactly the usage to standard output and writes nothing to standard
    // error.
    EXPECT_EQ(cli::answer(help, out, err), 0);
    EXPECT_EQ(out.str(), cli::usage());
    EXPECT_NE(out.str().find("--level NAME"), std::string::npos);
    EXPECT_NE(out.str().find("--fps N"), std::string::npos);
    // The usage must also name these keys and the backup file, not only the options.
    for (const char* key : {"Ctrl+S", "NAME.lvl.bak", "Ctrl+Z", "Ctrl+Y"}) {
        EXPECT_NE(out.str().find(key), std::string::npos) << key;
    }
    EXPECT_TRUE(err.str().empty());

    std::ostringstream vout, verr;
    cli::Options version;
    version.action = cli::Action::Version;
    EXPECT_EQ(cli::answer(version, vout, verr), 0);
    // rfind from position 0 can only match at the very start, so this asserts that the version
    // line begins with the program's name and a space.
    EXPECT_EQ(vout.str().rfind("zephlark ", 0), 0u);
    EXPECT_TRUE(verr.str().empty());
}

TEST(CommandLine, ARefusalGoesToStandardErrorWithItsReasonAndTheUsage) {
    std::ostringstream out, err;
    const cli::Options refused = cli::parse({"--bogus"});
    // A refusal returns 2 and leaves standard output empty. It writes the program's name, the
    // reason, a blank line and then the whole usage to standard error.
    EXPECT_EQ(cli::answer(refused, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(err.str(), "zephlark: unknown option '--bogus'\n\n" + cli::usage());
}

}  // namespace

TEST(CommandLineStudioTest, EditOpensTheStudioOnTheNamedLevel) {
    // The pace is the one --fps asks for, or 0: the screen's own (the studio's 60 frames a
    // second, the game's none).
    const struct {
        std::vector<std::string> args;
        bool studio;
        std::string level;
        int framesPerSecond;
    } cases[] = {
        {{}, false, "level_0", 0},
        {{"--edit"}, true, "level_0", 0},
        {{"--edit", "--level", "NEW"}, true, "NEW", 0},
        {{"--level=cave", "--edit"}, true, "cave", 0},
        {{"--edit", "--fps", "30"}, true, "level_0", 30},
        {{"--fps=120", "--edit"}, true, "level_0", 120},
    };
    for (const auto& c : cases) {
        // --edit keeps the Play action and only switches the screen to the studio, in any order
        // with --level and --fps. Without it, the screen is not the studio.
        const cli::Options options = cli::parse(c.args);
        EXPECT_EQ(options.action, cli::Action::Play);
        EXPECT_EQ(options.screen == cli::Screen::Studio, c.studio);
        EXPECT_EQ(options.level, c.level);
        EXPECT_EQ(options.framesPerSecond, c.framesPerSecond);
    }
    const cli::Options both = cli::parse(std::vector<std::string>{"--edit", "--check", "x"});
    // --edit together with --check is refused with a reason naming --edit. --edit given a value is
    // refused too.
    EXPECT_EQ(both.action, cli::Action::Refused);
    EXPECT_NE(both.error.find("--edit"), std::string::npos) << both.error;
    EXPECT_EQ(cli::parse(std::vector<std::string>{"--edit=yes"}).action, cli::Action::Refused);
    // The studio's keys are in the usage.
    for (const char* key : {"--edit", "Tab", "PageUp", "Home", "Shift+left button", "Ctrl+R"}) {
        EXPECT_NE(cli::usage().find(key), std::string::npos) << key;
    }
}

TEST(CommandLinePlayTest, PlayOpensThePlayersGameAtItsOwnPaceUnlessFpsGivesOne) {
    const struct {
        std::vector<std::string> args;
        bool player;
        std::string level;
        int framesPerSecond;
    } cases[] = {
        {{}, false, "level_0", 0},
        {{"--play"}, true, "level_0", 0},
        {{"--play", "--level", "level_1"}, true, "level_1", 0},
        {{"--level=cave", "--play"}, true, "cave", 0},
        {{"--play", "--fps", "30"}, true, "level_0", 30},
        {{"--fps=144", "--play"}, true, "level_0", 144},
    };
    for (const auto& c : cases) {
        const cli::Options options = cli::parse(c.args);
        EXPECT_EQ(options.action, cli::Action::Play);
        // --play also keeps the Play action and picks the player's screen. Without it the screen
        // is Game, and the pace is 0 unless --fps gives one.
        EXPECT_EQ(options.screen, c.player ? cli::Screen::Play : cli::Screen::Game);
        EXPECT_EQ(options.level, c.level);
        EXPECT_EQ(options.framesPerSecond, c.framesPerSecond);
    }
}

// ./run.sh starts the player's game unless its options ask for another: the window's game when
// none asks is the one the environment chose, and only that.
TEST(CommandLinePlayTest, TheEnvironmentChoosesTheGameOnlyWhereNoOptionAsksForOne) {
    const struct {
        const char* environment;  // ZEPHLARK_GAME, or null when it is not set
        std::vector<std::string> args;
        cli::Action action;
        cli::Screen screen;
    } cases[] = {
        {nullptr, {}, cli::Action::Play, cli::Screen::Game},
        {"", {}, cli::Action::Play, cli::Screen::Game},
        {"studio", {}, cli::Action::Play, cli::Screen::Game},
        {"PLAY", {}, cli::Action::Play, cli::Screen::Game},
        {"play", {}, cli::Action::Play, cli::Screen::Play},
        {"play", {"--level", "level_1", "--fps", "30"}, cli::Action::Play, cli::Screen::Play},
        {"play", {"--edit"}, cli::Action::Play, cli::Screen::Studio},
        {"play", {"--play"}, cli::Action::Play, cli::Screen::Play},
        {"play", {"--check", "level_0"}, cli::Action::Check, cli::Screen::Play},
        {"play", {"--generate", "g"}, cli::Action::Generate, cli::Screen::Play},
        {"play", {"--help"}, cli::Action::Help, cli::Screen::Play},
        {"play", {"--version"}, cli::Action::Version, cli::Screen::Play},
    };
    for (const auto& c : cases) {
        // unaskedScreen turns the variable into the screen used when no option asks for one. Only
        // the exact lowercase "play" picks the player's game; unset, empty, other words and "PLAY"
        // leave Game. --edit and --play still override it.
        const cli::Options options = cli::parse(c.args, cli::unaskedScreen(c.environment));
        const std::string named = c.environment ? c.environment : "(unset)";
        EXPECT_EQ(options.action, c.action) << named;
        // The screen is compared only for Play. For the other actions the table's screen is not
        // checked.
        if (options.action == cli::Action::Play) {
            EXPECT_EQ(options.screen, c.screen) << named;
        }
    }
}

TEST(CommandLinePlayTest, PlayGoesWithNeitherTheStudioNorTheWindowlessCommands) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--play", "--edit"}, "choose one"},
        {{"--edit", "--play", "--level", "x"}, "choose one"},
        {{"--play", "--check", "level_0"}, "--check"},
        {{"--generate", "g", "--play"}, "--generate"},
        {{"--play=yes"}, "unknown option"},
    };
    for (const auto& c : cases) {
        const cli::Options options = cli::parse(c.args);
        // Each row must be refused, and its reason must hold the row's piece: "choose one" for
        // --edit, the other command's name for --check and --generate, and "unknown option" for a
        // value.
        EXPECT_EQ(options.action, cli::Action::Refused) << c.args[0];
        EXPECT_NE(options.error.find(c.reason), std::string::npos) << options.error;
    }
    // Help wins, as it does over every other option; the usage tells of the mode and its keys.
    EXPECT_EQ(cli::parse(std::vector<std::string>{"--play", "--help"}).action, cli::Action::Help);
    // The usage must also hold these pieces: the best score's file under the state folder, and the
    // other listed texts.
    for (const char* words : {"--play", "$XDG_STATE_HOME/zephlark/best", "P  ", "Left, Right",
                              "Round 3: 312 columns, best 1,020"}) {
        EXPECT_NE(cli::usage().find(words), std::string::npos) << words;
    }
}

TEST(CommandLineGenerateTest, GenerateNamesANewLevelWithItsSeedAndGrade) {
    const struct {
        std::vector<std::string> args;
        std::string level;
        bool seedGiven;
        uint64_t seed;
        pilot::Grade grade;
    } cases[] = {
        {{"--generate", "g1"}, "g1", false, 0, pilot::Grade::Fair},
        {{"--generate=g2", "--seed", "7"}, "g2", true, 7, pilot::Grade::Fair},
        {{"--seed=0", "--grade", "easy", "--generate", "c"}, "c", true, 0, pilot::Grade::Easy},
        {{"--generate", "c", "--grade=expert", "--seed", "18446744073709551615"},
         "c",
         true,
         UINT64_MAX,
         pilot::Grade::Expert},
        {{"--generate", "c", "--grade", "hard", "--seed", "007"}, "c", true, 7, pilot::Grade::Hard},
    };
    for (const auto& c : cases) {
        const cli::Options options = cli::parse(c.args);
        // Without --seed, seedGiven stays false and seed stays 0; without --grade the grade is
        // Fair. Options come in any order, with or without '='. The seed is read as an unsigned
        // 64-bit decimal, so the largest value gives UINT64_MAX and "007" gives 7.
        EXPECT_EQ(options.action, cli::Action::Generate) << options.error;
        EXPECT_EQ(options.level, c.level);
        EXPECT_EQ(options.seedGiven, c.seedGiven);
        EXPECT_EQ(options.seed, c.seed);
        EXPECT_EQ(options.grade, c.grade);
    }
    for (const char* key : {"--generate NAME", "--seed N", "--grade GRADE", "easy, fair"}) {
        EXPECT_NE(cli::usage().find(key), std::string::npos) << key;
    }
}

TEST(CommandLineGenerateTest, ABadNameSeedOrGradeIsRefused) {
    const struct {
        std::vector<std::string> args;
        const char* errorHas;
    } cases[] = {
        {{"--generate"}, "needs a level name"},
        {{"--generate", "a/b"}, "slash"},
        {{"--generate", ".."}, "\"..\""},
        {{"--generate="}, "empty"},
        {{"--generate", "c", "--seed"}, "'--seed' needs a number"},
        {{"--generate", "c", "--seed", "-1"}, "'--seed' needs a number"},
        {{"--generate", "c", "--seed", "12x"}, "invalid seed '12x'"},
        {{"--generate", "c", "--seed="}, "invalid seed ''"},
        {{"--generate", "c", "--seed", "18446744073709551616"}, "invalid seed"},
        {{"--generate", "c", "--seed", "99999999999999999999999"}, "invalid seed"},
        {{"--generate", "c", "--grade", "medium"}, "invalid grade 'medium'"},
        {{"--generate", "c", "--grade", "Easy"}, "invalid grade 'Easy'"},
        {{"--generate", "c", "--grade"}, "'--grade' needs a grade"},
        {{"--seed", "7"}, "'--seed' goes with --generate"},
        {{"--grade", "easy", "--level", "x"}, "'--grade' goes with --generate"},
        {{"--generate", "c", "--check", "d"}, "--generate names the new level"},
        {{"--generate", "c", "--level", "d"}, "--generate names the new level"},
        {{"--generate", "c", "--edit"}, "--generate names the new level"},
        {{"--generate", "c", "--fps", "60"}, "--generate opens no window"},
    };
    for (const auto& c : cases) {
        const cli::Options options = cli::parse(c.args);
        EXPECT_EQ(options.action, cli::Action::Refused) << c.args.front();
        // Seeds that do not fit in 64 bits are invalid, and grade names are lowercase only. --seed
        // and --grade need --generate. --generate refuses --check, --level and --edit because it
        // names the new level itself, and refuses --fps because it opens no window.
        EXPECT_NE(options.error.find(c.errorHas), std::string::npos) << options.error;
    }
    // A bad seed is still overtaken by a later --help.
    EXPECT_EQ(
        cli::parse(std::vector<std::string>{"--generate", "c", "--seed", "x", "--help"}).action,
        cli::Action::Help);
}
