#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "GameDriving.h"
#include "SdlEvents.h"
#include "Surfaces.h"
#include "TestDirs.h"
#include "app/Game.h"
#include "app/RoundText.h"

namespace {

class GameTest : public testing::Test {
protected:
    void SetUp() override { game = quietGame(); }
    void TearDown() override {
        game->scene.graphics.release();
        game.reset();
    }

    void pushKey(Uint8 type, SDLKey sym) { push(keyEvent(type, sym)); }

    // A key pressed in one frame and released in the next.
    void tapKey(SDLKey sym) {
        pushKey(SDL_KEYDOWN, sym);
        game->runFrame();
        pushKey(SDL_KEYUP, sym);
        game->runFrame();
    }

    std::unique_ptr<Game> game;
};

}  // namespace

TEST_F(GameTest, StartsWithDebugAndOutlinesOffAndNoFramesCounted) {
    EXPECT_FALSE(game->scene.graphics.debug);
    EXPECT_FALSE(game->scene.graphics.outlines);
    EXPECT_EQ(game->scene.frameCounter, 0);
    EXPECT_EQ(game->scene.loopCounter, 0);
    EXPECT_FALSE(game->quitRequested());
    EXPECT_EQ(game->scene.graphics.width, 768);
    EXPECT_EQ(game->scene.graphics.height, 512);
    EXPECT_EQ(game->scene.graphics.tileSize, 64);
    EXPECT_EQ(game->scene.input.joystickCount, 0);
}

TEST_F(GameTest, EscapeEndsTheLoopAfterItsFrameHasRunToTheEnd) {
    ASSERT_TRUE(game->runFrame());
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_TRUE(game->runFrame());
    EXPECT_TRUE(game->quitRequested());
    EXPECT_EQ(game->scene.frameCounter, 2);
    EXPECT_EQ(game->scene.loopCounter, 2);
}

TEST_F(GameTest, WindowCloseRequestEndsTheLoopAfterItsFrame) {
    push(typedEvent(SDL_QUIT));
    EXPECT_TRUE(game->runFrame());
    EXPECT_TRUE(game->quitRequested());
    EXPECT_EQ(game->scene.loopCounter, 1);
}

TEST_F(GameTest, AltWithF4EndsTheFrameAtOnce) {
    for (SDLKey alt : {SDLK_LALT, SDLK_RALT}) {
        SCOPED_TRACE(alt);
        const int32_t begun = game->scene.frameCounter;
        const int32_t completed = game->scene.loopCounter;
        pushKey(SDL_KEYDOWN, alt);
        EXPECT_TRUE(game->runFrame());
        pushKey(SDL_KEYDOWN, SDLK_F4);
        EXPECT_FALSE(game->runFrame());
        EXPECT_EQ(game->scene.frameCounter, begun + 2);
        EXPECT_EQ(game->scene.loopCounter, completed + 1);
        EXPECT_FALSE(game->quitRequested());
        pushKey(SDL_KEYUP, alt);
        pushKey(SDL_KEYUP, SDLK_F4);
        game->runFrame();
        game->runFrame();
    }
}

TEST_F(GameTest, AltOrF4AloneDoesNothing) {
    pushKey(SDL_KEYDOWN, SDLK_F4);
    EXPECT_TRUE(game->runFrame());
    pushKey(SDL_KEYUP, SDLK_F4);
    EXPECT_TRUE(game->runFrame());
    pushKey(SDL_KEYDOWN, SDLK_LALT);
    EXPECT_TRUE(game->runFrame());
    EXPECT_TRUE(game->runFrame());
    EXPECT_EQ(game->scene.loopCounter, 4);
}

TEST_F(GameTest, OFlipsOutlinesInEveryFrameItIsHeld) {
    pushKey(SDL_KEYDOWN, SDLK_o);
    game->runFrame();
    EXPECT_TRUE(game->scene.graphics.outlines);
    game->runFrame();
    EXPECT_FALSE(game->scene.graphics.outlines);
    pushKey(SDL_KEYUP, SDLK_o);
    game->runFrame();
    EXPECT_FALSE(game->scene.graphics.outlines);
    EXPECT_FALSE(game->scene.graphics.debug);
}

TEST_F(GameTest, DSetsDebugAndOutlinesTogether) {
    // Outlines on alone, then D: both on.
    tapKey(SDLK_o);
    ASSERT_TRUE(game->scene.graphics.outlines);
    ASSERT_FALSE(game->scene.graphics.debug);

    pushKey(SDL_KEYDOWN, SDLK_d);
    game->runFrame();
    EXPECT_TRUE(game->scene.graphics.debug);
    EXPECT_TRUE(game->scene.graphics.outlines);

    // Still held: the next frame turns both off again.
    game->runFrame();
    EXPECT_FALSE(game->scene.graphics.debug);
    EXPECT_FALSE(game->scene.graphics.outlines);
}

TEST_F(GameTest, DebugOnThenOutlinesOffThenDTurnsBothOff) {
    tapKey(SDLK_d);
    tapKey(SDLK_o);
    ASSERT_TRUE(game->scene.graphics.debug);
    ASSERT_FALSE(game->scene.graphics.outlines);

    pushKey(SDL_KEYDOWN, SDLK_d);
    game->runFrame();
    EXPECT_FALSE(game->scene.graphics.debug);
    EXPECT_FALSE(game->scene.graphics.outlines);
}

// O is handled before D in a frame: with O held, D turns both switches on, whatever O had
// just done to the outlines.
TEST_F(GameTest, TheOutlineToggleComesBeforeTheDebugToggle) {
    game->scene.sleep = [](Uint32) {};
    pushKey(SDL_KEYDOWN, SDLK_o);
    game->runFrame();
    ASSERT_TRUE(game->scene.graphics.outlines);
    ASSERT_FALSE(game->scene.graphics.debug);

    pushKey(SDL_KEYDOWN, SDLK_d);  // O still held: outlines off again, then D sets both
    game->runFrame();
    EXPECT_TRUE(game->scene.graphics.debug);
    EXPECT_TRUE(game->scene.graphics.outlines);
}

// The frame that Alt with F4 ends stops before drawing: the screen keeps what was on it and
// the frame does not sleep.
TEST_F(GameTest, AltWithF4EndsTheFrameBeforeItIsDrawnOrSleeps) {
    std::vector<Uint32> sleeps;
    game->scene.sleep = [&sleeps](Uint32 ms) { sleeps.push_back(ms); };
    pushKey(SDL_KEYDOWN, SDLK_LALT);
    ASSERT_TRUE(game->runFrame());
    ASSERT_EQ(sleeps, (std::vector<Uint32>{Scene::kFrameSleepMs}));
    SDL_Surface* screen = game->scene.graphics.screen;
    ASSERT_NE(screen, nullptr);
    const Uint32 mark = SDL_MapRGB(screen->format, 1, 2, 3);
    ASSERT_EQ(SDL_FillRect(screen, nullptr, mark), 0);

    pushKey(SDL_KEYDOWN, SDLK_F4);
    EXPECT_FALSE(game->runFrame());
    EXPECT_EQ(sleeps.size(), 1u);
    int untouched = 0;
    for (int y = 0; y < screen->h; y += 8) {
        for (int x = 0; x < screen->w; x += 8) {
            untouched += pixelAt(screen, x, y) == mark ? 1 : 0;
        }
    }
    EXPECT_EQ(untouched, (768 / 8) * (512 / 8)) << "the welcome picture was drawn";
}

// A hard shake of the mouse while D is held, then Escape, all queued while the game is busy
// (as during the countdown): of the 300 motions one stays queued, so D is held for the frame
// that takes its press and the one that takes that motion, and Escape acts two frames later.
TEST_F(GameTest, MouseShakenWhileDIsHeldLeavesDReleasedAndEscapeActsAtOnce) {
    game->runFrame();
    pushKey(SDL_KEYDOWN, SDLK_d);
    for (int i = 0; i < 300; ++i) {
        SDL_WarpMouse(static_cast<Uint16>(100 + i), static_cast<Uint16>(100 + i % 200));
    }
    pushKey(SDL_KEYUP, SDLK_d);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);

    const int32_t begun = game->scene.frameCounter;
    while (!game->quitRequested() && game->scene.frameCounter < begun + 100) {
        game->runFrame();
    }
    EXPECT_TRUE(game->quitRequested());
    EXPECT_EQ(game->scene.frameCounter, begun + 4);
    EXPECT_FALSE(game->scene.input.keyboard.pressed(KEY_D));
    EXPECT_FALSE(game->scene.graphics.debug) << "D toggled debug an odd number of times";
    EXPECT_EQ(game->scene.input.keyboard.mouseX, 399);
    EXPECT_EQ(game->scene.input.keyboard.mouseY, 199);
}

// Without a pace the frame sleeps its fixed 6 ms and nothing else, toggles and countdown as
// always, and the clock is never read.
TEST_F(GameTest, WithoutAPaceAFrameSleepsItsOwnPauseAndNeverReadsTheClock) {
    std::vector<Uint32> sleeps;
    game->scene.sleep = [&sleeps](Uint32 ms) { sleeps.push_back(ms); };
    int clockReads = 0;
    game->scene.clock = [&clockReads] { return static_cast<uint32_t>(++clockReads); };

    game->runFrame();
    tapKey(SDLK_d);
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    quietFrame(*game);  // leaves the welcome picture
    pushKey(SDL_KEYUP, SDLK_RETURN);
    quietFrame(*game);  // the first game frame, then the countdown

    const Uint32 frame = Scene::kFrameSleepMs;
    const Uint32 count = Scene::kCountdownStepMs;
    EXPECT_EQ(sleeps, (std::vector<Uint32>{frame, Scene::kToggleSleepMs, frame, frame, frame, count,
                                           count, count, frame}));
    EXPECT_EQ(clockReads, 0);
}

// At 50 frames a second on a clock that moves only while the game sleeps, every frame pauses
// the whole 20 ms to its deadline; each wait (a toggle, a brush step, a countdown step) begins a
// new run, so the frame after it still takes its 20 ms instead of racing for the time it waited.
TEST_F(GameTest, AtAPaceEveryFrameEndsOnItsDeadlineAndWaitsBeginANewRun) {
    uint32_t now = 7000;
    std::vector<Uint32> sleeps;
    game->scene.sleep = [&](Uint32 ms) {
        sleeps.push_back(ms);
        now += ms;
    };
    game->scene.clock = [&now] { return now; };
    game->scene.pacer.setRate(50);

    for (int i = 0; i < 3; ++i) {
        game->runFrame();
    }
    EXPECT_EQ(sleeps, (std::vector<Uint32>{20, 20, 20}));
    EXPECT_EQ(now, 7060u);

    sleeps.clear();
    tapKey(SDLK_d);
    tapKey(SDLK_PERIOD);
    const Uint32 toggle = Scene::kToggleSleepMs;
    const Uint32 brush = TileEditor::kCycleSleepMs;
    EXPECT_EQ(sleeps, (std::vector<Uint32>{toggle, 20, 20, brush, 20, 20}));

    sleeps.clear();
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    quietFrame(*game);
    pushKey(SDL_KEYUP, SDLK_RETURN);
    quietFrame(*game);
    quietFrame(*game);
    const Uint32 count = Scene::kCountdownStepMs;
    EXPECT_EQ(sleeps, (std::vector<Uint32>{20, count, count, count, 20, 20}));
}

namespace {

std::vector<std::string> wordsOf(const std::string& fileName) {
    std::ifstream in(fileName);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

}  // namespace

TEST(GameStartUp, ReadsTheRobotAndFillsTheLevelWritingOneTypeLinePerCell) {
    captureStdout();
    auto game = std::make_unique<Game>();
    const std::string out = capturedStdout();

    const std::vector<int> types = typeLines(out);
    const std::vector<std::string> names = wordsOf("data/levels/level_0.lvl");
    ASSERT_GE(names.size(), 512u);
    ASSERT_EQ(types.size(), 512u) << out;
    // Every file and picture is there: nothing but the type lines is written.
    EXPECT_EQ(outputLines(out).size(), 512u) << out;
    for (int32_t cell = 0; cell < 512; ++cell) {
        const Tile& t = game->scene.round.level().grid[cell / 64][cell % 64];
        TileType named = EMPTY;
        ASSERT_TRUE(tileTypeFromName(names[cell], named)) << names[cell];
        ASSERT_EQ(types[cell], named) << "cell " << cell;
        ASSERT_EQ(t.type, named) << "cell " << cell;
        ASSERT_EQ(t.box, (Rect{cell % 64 * 64, cell / 64 * 64, 64, 64}));
    }

    const Entity& robot = game->scene.round.robot();
    EXPECT_EQ(robot.box.x, 128);
    EXPECT_EQ(robot.box.y, 192);
    EXPECT_GT(robot.box.w, 0);
    EXPECT_GT(robot.box.h, 0);
    EXPECT_EQ(robot.dx, 0);
    EXPECT_EQ(robot.dy, 0);
    EXPECT_EQ(robot.graphicIndex, 0);
    EXPECT_EQ(game->scene.graphics.entityCount, 1);
    ASSERT_FALSE(robot.blocks.empty());
    for (const Block& b : robot.blocks) {
        EXPECT_EQ(b.dst.x, 128 + b.xOff);
        EXPECT_EQ(b.dst.y, 192 + b.yOff);
    }
    game->scene.graphics.release();
}

// Start-up reads the level before the editor's three tiles. With the "empty" tile's file gone,
// each read of it is reported where it happens: once as the level is built, before each cell
// that names it as the level is filled, then three times for the brush, the held tile and the
// brush preview.
TEST(GameStartUp, ReadsTheEditorsTilesAfterFillingTheLevel) {
    TempDir dir;
    std::filesystem::copy("data", dir.path() / "data", std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir.path() / "data/tiles/empty.til");
    const std::vector<std::string> names = wordsOf("data/levels/level_0.lvl");
    ASSERT_GE(names.size(), 512u);
    ScopedWorkingDir inside(dir.path());

    const std::string missing = "Unable to open data/tiles/empty.til";
    std::vector<std::string> expected = {missing};
    for (size_t cell = 0; cell < 512; ++cell) {
        TileType type = EMPTY;
        ASSERT_TRUE(tileTypeFromName(names[cell], type)) << names[cell];
        if (type == EMPTY) {
            expected.push_back(missing);
        }
        expected.push_back(std::to_string(type));
    }
    expected.insert(expected.end(), 3, missing);

    captureStdout();
    auto game = std::make_unique<Game>();
    const std::string out = capturedStdout();
    EXPECT_EQ(outputLines(out), expected);
    EXPECT_FALSE(game->scene.graphics.debug);
    EXPECT_FALSE(game->scene.graphics.outlines);
    game->scene.graphics.release();
}

// The round's messages stand where the game has always written them; with the game's 9-pixel
// glyphs at these pixels.
TEST(RoundText, StandsAtTheGamesPositionsForNinePixelGlyphs) {
    struct Case {
        const char* what;
        round_text::At at;
        int32_t x;
        int32_t y;
    };
    const Case cases[] = {
        {"Crashed!", round_text::crashed(9), 339, 220},
        {"Press Enter to restart.", round_text::pressEnter(9), 276, 238},
        {"Get ready!", round_text::getReady(9), 321, 220},
        {"the countdown's number", round_text::countdownNumber(9), 420, 220},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.at.x, c.x) << c.what;
        EXPECT_EQ(c.at.y, c.y) << c.what;
    }
}
