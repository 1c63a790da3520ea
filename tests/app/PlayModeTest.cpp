// The player's game (--play) in-process under the dummy video driver: a quiet console with a
// line per round, the distance and the best file, the countdown that hears a quit, the pause,
// the mouse that does nothing, and the choice of cave on the welcome picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "GameDriving.h"
#include "HeldMouseButtons.h"
#include "ScopedVariable.h"
#include "ScreenChecks.h"
#include "SdlEvents.h"
#include "TestDirs.h"
#include "app/Game.h"
#include "app/PlayText.h"
#include "editor/EditorText.h"
#include "play/Distance.h"
#include "readers/LevelReader.h"
#include "world/Playfield.h"

namespace {

namespace fs = std::filesystem;

// The cell types of a level as its file gives them, row by row.
std::vector<TileType> typesOf(const Level& level) {
    std::vector<TileType> types;
    for (const std::vector<Tile>& row : level.grid) {
        for (const Tile& tile : row) {
            types.push_back(tile.type);
        }
    }
    return types;
}

std::vector<TileType> typesInFile(const std::string& name) {
    const ProblemSink quiet = [](const ReadProblem&) {};
    TileReader tiles;
    tiles.problems = quiet;
    Level level(playfield::kLevelRows, playfield::kLevelColumns, tiles);
    LevelReader reader;
    reader.problems = quiet;
    reader.reader.problems = quiet;
    reader.cellFilled = nullptr;
    reader.populateLevel(name, level, [](Tile&, const std::string&, Level&) {});
    return typesOf(level);
}

class PlayModeTest : public testing::Test {
protected:
    void SetUp() override {
        releaseAllMouseButtons();
        drainQueue();
    }
    void TearDown() override {
        if (game) {
            game->scene.graphics.release();
            game.reset();
        }
        drainQueue();
    }

    // The player's game, built as the entry builds it; what it wrote meanwhile is kept.
    void build(const std::string& level = "level_0") {
        captureStdout();
        game = playersGame(level);
        output += capturedStdout();
        font = std::make_unique<Picture>("fonts/kestrine_9");
        negative = std::make_unique<Picture>("fonts/kestrine_9_negative");
        game->scene.sleep = [this](Uint32 ms) {
            slept.push_back(ms);
            if (onSleep) {
                onSleep(ms);
            }
        };
        drainQueue();
    }

    void frame() {
        captureStdout();
        game->runFrame();
        output += capturedStdout();
    }

    void tap(SDLKey sym) {
        push(keyEvent(SDL_KEYDOWN, sym));
        frame();
        push(keyEvent(SDL_KEYUP, sym));
        frame();
    }

    // Enter on the welcome picture; the next frame counts down and the round begins.
    void startRound() {
        tap(SDLK_RETURN);
        ASSERT_FALSE(game->scene.showWelcomeScreen);
        ASSERT_FALSE(game->scene.round.restartDue());
        ASSERT_FALSE(game->scene.round.crashed());
    }

    // Enter down: the welcome picture goes, and the next frame will count down.
    void leaveTheWelcomePicture() {
        push(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
        frame();
        push(keyEvent(SDL_KEYUP, SDLK_RETURN));
        ASSERT_FALSE(game->scene.showWelcomeScreen);
        ASSERT_TRUE(game->scene.round.restartDue());
        slept.clear();
    }

    // Frames until the robot, left alone, falls into the rock.
    void flyUntilTheCrash() {
        for (int i = 0; i < 2000 && !game->scene.round.crashed(); ++i) {
            frame();
        }
        ASSERT_TRUE(game->scene.round.crashed()) << "the robot never crashed";
        frame();
    }

    Shot shot() const { return shotOf(game->scene.graphics.screen); }

    TempDir state;
    TempDir home;
    ScopedVariable stateHome{"XDG_STATE_HOME", state.path().c_str()};
    ScopedVariable homeFolder{"HOME", home.path().c_str()};
    std::unique_ptr<PlayersGame> game;
    std::string output;
    std::vector<Uint32> slept;
    std::function<void(Uint32)> onSleep;
    // The font sheets, in the screen's format once the game has opened its window.
    std::unique_ptr<Picture> font;
    std::unique_ptr<Picture> negative;
};

// The console carries the rounds alone: no loading lines, no cell numbers, no status blocks,
// no clearing; the crash's distance on the screen and in the best file.
TEST_F(PlayModeTest, ARoundEndsInOneLineTheCrashsDistanceAndTheBestFile) {
    build();
    EXPECT_EQ(output, "") << "the player's game wrote while it was built";
    for (int i = 0; i < 40; ++i) {
        frame();
    }
    startRound();
    for (int i = 0; i < 40 && !game->scene.round.crashed(); ++i) {
        frame();
    }
    EXPECT_GT(game->columnsFlown(), 0);
    flyUntilTheCrash();
    const int32_t columns = game->columnsFlown();
    EXPECT_GT(columns, 2);
    const std::string line = play::roundLine(1, columns, columns);
    EXPECT_EQ(output, line + "\n");
    EXPECT_EQ(fileContents(state.path() / "zephlark" / "best"),
              std::to_string(columns) + " level_0\n");

    const std::string crashed = play::crashedText(columns, columns);
    const play_text::At at = play_text::crashed(9, static_cast<int32_t>(crashed.size()));
    const Shot crash = shot();
    EXPECT_TRUE(showsText(crash, *font, crashed, at.x, at.y)) << crashed;
    // Where the game shows "Seconds: "; the editor's box round the top-left cell would run down
    // its first column.
    const editor_text::At seconds = editor_text::secondsLabel(9);
    const Skipped cellBox = [&seconds](int x, int) { return x == seconds.x; };
    EXPECT_FALSE(showsText(crash, *negative, "Seconds: ", seconds.x, seconds.y, cellBox))
        << "the editor's text shows";

    // Once crashed, nothing more on the console until the next round ends; a shorter round
    // keeps the best.
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_EQ(output, line + "\n");
    tap(SDLK_RETURN);
    push(keyEvent(SDL_KEYDOWN, SDLK_SPACE));  // into the roof, sooner than the fall
    flyUntilTheCrash();
    push(keyEvent(SDL_KEYUP, SDLK_SPACE));
    frame();
    const int32_t second = game->columnsFlown();
    ASSERT_LT(second, columns);
    EXPECT_EQ(output, line + "\n" + play::roundLine(2, second, columns) + "\n");
    EXPECT_EQ(fileContents(state.path() / "zephlark" / "best"),
              std::to_string(columns) + " level_0\n");
}

TEST_F(PlayModeTest, WithoutXdgStateHomeTheBestGoesUnderHome) {
    ScopedVariable unset("XDG_STATE_HOME", nullptr);
    build();
    startRound();
    flyUntilTheCrash();
    EXPECT_TRUE(fs::exists(home.path() / ".local" / "state" / "zephlark" / "best"));
    EXPECT_TRUE(fs::is_empty(state.path()));
}

// The game without --play writes nothing, wherever it could.
TEST_F(PlayModeTest, TheGameWithoutPlayWritesNoBest) {
    std::unique_ptr<Game> classic = quietGame();
    classic->scene.sleep = [](Uint32) {};
    const auto flyUntilCrashed = [&classic] {
        for (int i = 0; i < 2000 && !classic->scene.round.crashed(); ++i) {
            quietFrame(*classic);
        }
        ASSERT_TRUE(classic->scene.round.crashed());
    };
    ::startRound(*classic);
    flyUntilCrashed();
    // Enter: a new round, which crashes too.
    push(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    quietFrame(*classic);
    push(keyEvent(SDL_KEYUP, SDLK_RETURN));
    quietFrame(*classic);
    ASSERT_FALSE(classic->scene.round.crashed());
    flyUntilCrashed();
    EXPECT_TRUE(fs::is_empty(state.path()));
    EXPECT_TRUE(fs::is_empty(home.path()));
    classic->scene.graphics.release();
}

// Escape, the window's close button and Alt with F4 end the countdown at once; Enter during it
// changes nothing.
TEST_F(PlayModeTest, TheCountdownHearsAQuitAtOnce) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
    };
    const std::vector<Case> cases{
        {"Escape", {keyEvent(SDL_KEYDOWN, SDLK_ESCAPE)}},
        {"the close button", {typedEvent(SDL_QUIT)}},
        {"Alt with F4", {keyEvent(SDL_KEYDOWN, SDLK_LALT), keyEvent(SDL_KEYDOWN, SDLK_F4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        leaveTheWelcomePicture();
        // The quit comes in the countdown's first moments.
        onSleep = [&](Uint32) {
            if (slept.size() == 1) {
                for (const SDL_Event& event : c.events) {
                    push(event);
                }
            }
        };
        frame();
        onSleep = nullptr;
        EXPECT_TRUE(game->quitRequested());
        Uint32 counted = 0;
        for (Uint32 ms : slept) {
            counted += ms;
        }
        EXPECT_LE(counted, 3 * PlayersGame::kCountdownSliceMs) << "the countdown went on";
        EXPECT_TRUE(game->scene.round.restartDue());
        game->scene.graphics.release();
        game.reset();
        drainQueue();
    }
}

TEST_F(PlayModeTest, EnterDuringTheCountdownDoesNothingMore) {
    build();
    leaveTheWelcomePicture();
    onSleep = [&](Uint32) {
        if (slept.size() == 5) {
            push(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
            push(keyEvent(SDL_KEYUP, SDLK_RETURN));
        }
    };
    frame();
    onSleep = nullptr;
    Uint32 counted = 0;
    for (Uint32 ms : slept) {
        counted += ms;
    }
    EXPECT_EQ(counted, 3 * Scene::kCountdownStepMs + Scene::kFrameSleepMs);
    EXPECT_FALSE(game->scene.round.restartDue());
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_FALSE(game->scene.round.restartDue());
    EXPECT_FALSE(game->scene.round.crashed());
    EXPECT_EQ(game->roundsBegun(), 1);
    EXPECT_EQ(game->columnsFlown(), 1);
}

// P, or the window losing the focus, stops the round where it stands with "Paused" shown; P
// goes on.
TEST_F(PlayModeTest, PauseStandsTheCaveAndPGoesOn) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
    };
    SDL_Event focusLost = typedEvent(SDL_ACTIVEEVENT);
    focusLost.active.gain = 0;
    focusLost.active.state = SDL_APPINPUTFOCUS;
    SDL_Event iconified = focusLost;
    iconified.active.state = SDL_APPACTIVE;
    const std::vector<Case> cases{
        {"P", {keyEvent(SDL_KEYDOWN, SDLK_p), keyEvent(SDL_KEYUP, SDLK_p)}},
        {"the focus lost", {focusLost}},
        {"the window iconified", {iconified}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        startRound();
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        for (const SDL_Event& event : c.events) {
            push(event);
            frame();
        }
        ASSERT_TRUE(game->paused());
        const Rect robot = game->scene.round.robot().box;
        const int32_t scroll = game->scene.round.level().scrollX;
        const int32_t first = game->scene.round.level().firstColumn;
        const int32_t columns = game->columnsFlown();
        const float climbRule = game->scene.round.climbPhase();
        for (int i = 0; i < 20; ++i) {
            frame();
        }
        EXPECT_EQ(game->scene.round.climbPhase(), climbRule);
        EXPECT_EQ(game->scene.round.robot().box.x, robot.x);
        EXPECT_EQ(game->scene.round.robot().box.y, robot.y);
        EXPECT_EQ(game->scene.round.level().scrollX, scroll);
        EXPECT_EQ(game->scene.round.level().firstColumn, first);
        EXPECT_EQ(game->columnsFlown(), columns);
        const Shot after = shot();
        const play_text::At at = play_text::paused(9);
        EXPECT_TRUE(showsText(after, *font, "Paused", at.x, at.y));

        tap(SDLK_p);
        EXPECT_FALSE(game->paused());
        for (int i = 0; i < 8; ++i) {
            frame();
        }
        EXPECT_GT(game->columnsFlown(), columns);
        EXPECT_FALSE(showsText(shot(), *font, "Paused", at.x, at.y));
        game->scene.graphics.release();
        game.reset();
        drainQueue();
    }
}

// No editor in the way: the pointer over a cell is neither boxed nor named, and no button
// changes the cave. (The tiles and the robot animate as time goes, so the picture itself is not
// compared.)
TEST_F(PlayModeTest, TheMouseDoesNothing) {
    build();
    startRound();
    flyUntilTheCrash();
    const std::vector<TileType> cells = typesOf(game->scene.round.level());
    SDL_Surface* screen = game->scene.graphics.screen;
    const Uint32 boxColour = SDL_MapRGB(screen->format, 0, 255, 64);
    const auto boxed = [&](const Shot& picture) {
        return std::count(picture.pixels.begin(), picture.pixels.end(), boxColour);
    };
    // The name of any tile, where the editor writes the name of the one under the pointer.
    const auto named = [&](const Shot& picture) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        const editor_text::At at = editor_text::tileNameAbove(x, y, 9);
        for (int32_t type = 0; type < kTileTypeCount; ++type) {
            if (showsText(picture, *negative, tileTypeName(type), at.x, at.y)) {
                return std::string(tileTypeName(type));
            }
        }
        return std::string();
    };
    const auto look = [&](const char* what) {
        const Shot picture = shot();
        EXPECT_EQ(boxed(picture), 0) << what << ": a cell is boxed";
        EXPECT_EQ(named(picture), "") << what << ": a tile is named";
    };
    for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT}) {
        SCOPED_TRACE(static_cast<int>(button));
        for (const int x : {32, 5 * 64 + 32, 9 * 64 + 32}) {
            SDL_WarpMouse(static_cast<Uint16>(x), 3 * 64 + 32);
            frame();
            frame();
            look("the pointer over a cell");
            holdMouseButton(button);
            frame();
            look("a button held");
            SDL_WarpMouse(static_cast<Uint16>(x + 64), 6 * 64 + 32);
            frame();
            frame();
            look("a button dragged");
            releaseMouseButton(button);
            frame();
        }
    }
    tap(SDLK_PERIOD);
    push(keyEvent(SDL_KEYDOWN, SDLK_LCTRL));
    frame();
    tap(SDLK_z);
    push(keyEvent(SDL_KEYUP, SDLK_LCTRL));
    frame();
    EXPECT_EQ(typesOf(game->scene.round.level()), cells);
}

// Left and Right choose among the caves, each shown with its grade for a person and the best;
// Enter plays the chosen one.
TEST_F(PlayModeTest, TheWelcomePictureOffersTheCaves) {
    state.write("zephlark/best", "77 level_0\n");
    build();
    game->finishGrading();
    const std::vector<PlayersGame::Cave>& caves = game->caves();
    ASSERT_GE(caves.size(), 2u);
    EXPECT_EQ(caves[0].name, "level_0");
    EXPECT_EQ(caves[1].name, "level_1");
    ASSERT_TRUE(caves[0].passable && caves[1].passable);
    EXPECT_EQ(caves[0].person.grade, pilot::Grade::Easy);
    EXPECT_EQ(caves[1].person.grade, pilot::Grade::Fair);

    frame();
    const auto shows = [&](const std::string& text, const play_text::At& at) {
        return showsText(shot(), *font, text, at.x, at.y);
    };
    const auto gradeAt = [](const std::string& text) {
        return play_text::caveGrade(9, static_cast<int32_t>(text.size()));
    };
    const auto bestAt = [](const std::string& text) {
        return play_text::caveBest(9, static_cast<int32_t>(text.size()));
    };
    const std::string easy = PlayersGame::gradeWords(caves[0]);
    EXPECT_EQ(easy, "Grade for a person: easy, 100 of 100 flights get through");
    EXPECT_TRUE(shows(easy, gradeAt(easy)));
    EXPECT_TRUE(shows("Your best: 77 columns", bestAt("Your best: 77 columns")));

    tap(SDLK_RIGHT);
    EXPECT_EQ(game->chosen(), 1u);
    EXPECT_EQ(game->scene.levelName, "level_1");
    const std::string fair = PlayersGame::gradeWords(caves[1]);
    EXPECT_TRUE(shows(fair, gradeAt(fair)));
    EXPECT_TRUE(shows("Your best: none yet", bestAt("Your best: none yet")));
    // Round the list and back.
    tap(SDLK_LEFT);
    tap(SDLK_LEFT);
    EXPECT_EQ(game->chosen(), caves.size() - 1);
    tap(SDLK_RIGHT);
    tap(SDLK_RIGHT);
    ASSERT_EQ(game->scene.levelName, "level_1");

    startRound();
    EXPECT_EQ(typesOf(game->scene.round.level()), typesInFile("level_1"));
    EXPECT_NE(typesInFile("level_1"), typesInFile("level_0"));
    flyUntilTheCrash();
    EXPECT_EQ(fileContents(state.path() / "zephlark" / "best"),
              "77 level_0\n" + std::to_string(game->columnsFlown()) + " level_1\n");
}

// A file or a picture the game can't read is reported on standard error: standard output is
// the rounds'.
TEST_F(PlayModeTest, AFileThatCantBeReadIsReportedOnStandardError) {
    TempDir content;
    fs::copy("data", content.path() / "data", fs::copy_options::recursive);
    fs::remove(content.path() / "data" / "tiles" / "square_0.til");
    fs::remove(content.path() / "data" / "images" / "sprites" / "paper.png");
    ScopedWorkingDir inside(content.path());
    testing::internal::CaptureStderr();
    build("level_1");
    startRound();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output, "");
    EXPECT_NE(errors.find("Unable to open data/tiles/square_0.til"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Unable to load bitmap: "), std::string::npos) << errors;
    EXPECT_NE(errors.find("sprites/paper.png"), std::string::npos) << errors;
}

// The moments a sound could follow, each once where it happens: the numbers of the countdown,
// Space held and let go, the pause, the crash; a new best only beyond a best there was.
TEST_F(PlayModeTest, TheCuesFollowTheRound) {
    state.write("zephlark/best", "1 level_0\n");
    build();
    std::vector<std::string> cues;
    PlayCues& said = game->cues;
    said.count = [&](int32_t n) { cues.push_back("count " + std::to_string(n)); };
    said.climb = [&](bool held) {
        if (cues.empty() || cues.back() != (held ? "climb" : "fall")) {
            cues.push_back(held ? "climb" : "fall");
        }
    };
    said.crash = [&] { cues.push_back("crash"); };
    said.newBest = [&] { cues.push_back("new best"); };
    startRound();
    frame();
    push(keyEvent(SDL_KEYDOWN, SDLK_SPACE));
    frame();
    push(keyEvent(SDL_KEYUP, SDLK_SPACE));
    frame();
    tap(SDLK_p);
    tap(SDLK_p);
    flyUntilTheCrash();
    // The first round went beyond the best of 1 column. A second round, Space held from its
    // second frame, crashes sooner: no new best.
    tap(SDLK_RETURN);
    push(keyEvent(SDL_KEYDOWN, SDLK_SPACE));
    flyUntilTheCrash();
    push(keyEvent(SDL_KEYUP, SDLK_SPACE));
    frame();
    EXPECT_EQ(cues, (std::vector<std::string>{"count 3", "count 2", "count 1", "fall", "climb",
                                              "fall", "crash", "new best", "count 3", "count 2",
                                              "count 1", "fall", "climb", "crash"}));
}

// M asks for silence, or for the sound again, in a round, between rounds and in the frame before
// the countdown; F11 switches the window to full screen and back where the driver can, and says
// once where it can't. Neither does anything on the welcome picture, whose keys choose a cave.
TEST_F(PlayModeTest, MMutesAndF11SwitchesTheFullScreen) {
    build();
    int mutes = 0;
    game->cues.mute = [&mutes] { ++mutes; };
    tap(SDLK_m);
    EXPECT_EQ(mutes, 0);
    startRound();
    tap(SDLK_m);
    EXPECT_EQ(mutes, 1);
    flyUntilTheCrash();
    tap(SDLK_m);
    EXPECT_EQ(mutes, 2);

    const bool canFullScreen = SDL_Linked_Version()->patch >= 50;  // sdl12-compat's dummy can
    testing::internal::CaptureStderr();
    tap(SDLK_F11);
    EXPECT_EQ(game->scene.graphics.isFullScreen(), canFullScreen);
    tap(SDLK_F11);
    EXPECT_FALSE(game->scene.graphics.isFullScreen());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              canFullScreen ? "" : "Full screen is not available on the dummy video driver\n");
}

// A cave the check would not call passable is marked so, in the marking font.
TEST_F(PlayModeTest, AnImpassableCaveIsMarked) {
    TempDir content;
    fs::copy("data", content.path() / "data", fs::copy_options::recursive);
    // A wall of squares down the whole of column 10.
    std::string wall;
    for (int row = 0; row < playfield::kLevelRows; ++row) {
        for (int column = 0; column < playfield::kLevelColumns; ++column) {
            wall += column == 10 ? "square_0" : "empty";
            wall += column + 1 < playfield::kLevelColumns ? " " : "\n";
        }
    }
    content.write("data/levels/a_wall.lvl", wall);
    ScopedWorkingDir inside(content.path());
    build("level_0");
    game->finishGrading();
    const std::vector<PlayersGame::Cave>& caves = game->caves();
    ASSERT_EQ(caves[0].name, "a_wall");
    EXPECT_TRUE(caves[0].proven);
    EXPECT_FALSE(caves[0].passable);
    tap(SDLK_LEFT);
    ASSERT_EQ(game->scene.levelName, "a_wall");
    const std::string words = PlayersGame::gradeWords(caves[0]);
    EXPECT_EQ(words, "Not passable: no flight gets through");
    const play_text::At at = play_text::caveGrade(9, static_cast<int32_t>(words.size()));
    EXPECT_TRUE(showsText(shot(), *negative, words, at.x, at.y));
}

}  // namespace
