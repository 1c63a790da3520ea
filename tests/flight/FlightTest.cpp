// The rules of play inside the game: the robot's fall and climb, the screen's edges, the
// crash and its message, and the new round with its countdown. Frames run in-process under
// the dummy video driver with key events on SDL's queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameDriving.h"
#include "ScreenChecks.h"
#include "SdlEvents.h"
#include "Surfaces.h"
#include "app/Game.h"
#include "app/RoundText.h"

namespace {

// Where the round's messages stand in the game's fonts, 9 pixels a glyph.
constexpr round_text::At kCrashed = round_text::crashed(9);
constexpr round_text::At kPressEnter = round_text::pressEnter(9);
constexpr round_text::At kGetReady = round_text::getReady(9);
constexpr round_text::At kCountdown = round_text::countdownNumber(9);

class FlightTest : public testing::Test {
protected:
    void SetUp() override {
        game = quietGame();
        // The round's seconds on a clock the test moves: 5.9 s after start-up until it says.
        game->scene.round.useClock([this] { return now; });
        // The countdown's seconds are recorded, with what the screen showed, not waited for.
        game->scene.sleep = [this](Uint32 ms) {
            sleeps.push_back(ms);
            if (ms == Scene::kCountdownStepMs) {
                countdown.push_back(shotOf(game->scene.graphics.screen));
            }
        };
        ASSERT_EQ(game->scene.graphics.fonts[0].dst.w, 9);
    }
    void TearDown() override {
        game->scene.graphics.release();
        game.reset();
        drainQueue();
    }

    // A frame whose output is kept out of the test log: a new round reads the level again and
    // writes a line per cell.
    void frame() { quietFrame(*game); }

    void press(SDLKey key) { push(keyEvent(SDL_KEYDOWN, key)); }
    void release(SDLKey key) { push(keyEvent(SDL_KEYUP, key)); }

    void startRound() {
        ::startRound(*game);
        ASSERT_EQ(game->scene.round.robot().box.x, 128);
    }

    // Takes every rock out of the level, so that only the flight rules act on the robot.
    void openLevel() {
        for (int32_t row = 0; row < game->scene.round.level().rows; ++row) {
            for (int32_t column = 0; column < game->scene.round.level().columns; ++column) {
                game->scene.round.level().insertTile(game->scene.round.level().reader("empty"), row, column);
            }
        }
    }

    // Runs frames with no input until the robot hits the rock.
    void fallUntilCrashed() {
        for (int n = 0; n < 400 && !game->scene.round.crashed(); ++n) {
            frame();
        }
        ASSERT_TRUE(game->scene.round.crashed()) << "the robot fell without hitting anything";
    }

    // Whether the shot shows the text at (x, y) in the font of the round's messages.
    bool showsText(const Shot& shot, const std::string& text, int x, int y) {
        if (messageFont == nullptr) {
            messageFont = std::make_unique<Picture>("fonts/kestrine_9");
        }
        return ::showsText(shot, *messageFont, text, x, y);
    }

    // Whether the shot shows the tile at its place, leaving out the lines where the round's
    // messages are written.
    bool showsTile(const Shot& shot, const Tile& tile) {
        return ::showsTile(shot, tile, [](int, int y) { return y >= 220 && y < 247; });
    }

    std::unique_ptr<Game> game;
    uint32_t now = 5900;
    std::vector<Uint32> sleeps;
    std::vector<Shot> countdown;
    std::unique_ptr<Picture> messageFont;  // read once the window is open
};

}  // namespace

TEST_F(FlightTest, WithNoInputTheRobotFallsOnePixelFasterEverySixthFrame) {
    startRound();
    openLevel();
    game->scene.round.setClimbPhase(0.0f);
    int32_t y = 192;
    for (int n = 1; n <= 30; ++n) {
        const int32_t speedBefore = game->scene.round.robot().dy;
        frame();
        // The move uses the speed of the frame before; the change acts from the next frame.
        y += speedBefore;
        ASSERT_EQ(game->scene.round.robot().box.y, y) << "frame " << n;
        ASSERT_EQ(game->scene.round.robot().dy, n / 6) << "frame " << n;
    }
    EXPECT_EQ(game->scene.round.robot().dy, 5);
    EXPECT_EQ(game->scene.round.robot().box.y, 192 + 6 * (1 + 2 + 3 + 4));
    EXPECT_EQ(game->scene.round.robot().box.x, 128);
    EXPECT_EQ(game->scene.round.robot().dx, 0);
    EXPECT_FALSE(game->scene.round.crashed());
}

TEST_F(FlightTest, HoldingSpaceClimbsWithTheSameGrowthAndLettingGoTurnsItSlowly) {
    startRound();
    openLevel();
    game->scene.round.setClimbPhase(0.0f);
    press(SDLK_SPACE);
    for (int n = 1; n <= 30; ++n) {
        frame();
        ASSERT_EQ(game->scene.round.robot().dy, -(n / 6)) << "frame " << n;
    }
    EXPECT_EQ(game->scene.round.robot().box.y, 192 - 60);

    // Letting go changes nothing until the next sixth frame, and then by one step only.
    release(SDLK_SPACE);
    for (int n = 1; n <= 5; ++n) {
        frame();
        ASSERT_EQ(game->scene.round.robot().dy, -5) << "frame " << n << " after letting go";
    }
    frame();
    EXPECT_EQ(game->scene.round.robot().dy, -4);
}

TEST_F(FlightTest, JoystickButtonThreeClimbsLikeSpace) {
    startRound();
    openLevel();
    game->scene.round.setClimbPhase(0.0f);
    ASSERT_FALSE(game->scene.input.joystick.enabled);  // no device: the scan leaves the buttons alone
    game->scene.input.joystick.buttons[3] = 1;
    for (int n = 0; n < 12; ++n) {
        frame();
    }
    EXPECT_EQ(game->scene.round.robot().dy, -2);
    EXPECT_FALSE(game->scene.round.restartDue()) << "button 3 while playing starts nothing";
}

TEST_F(FlightTest, ARobotOnTheTopOrBottomEdgeStaysThere) {
    startRound();
    openLevel();
    const int32_t bottomEdge = 512 - game->scene.round.robot().box.h;
    for (const bool climbing : {true, false}) {
        SCOPED_TRACE(climbing ? "climbing on the top edge" : "falling on the bottom edge");
        const int32_t edgeY = climbing ? 0 : bottomEdge;
        game->scene.round.robot().setY(edgeY);
        game->scene.round.robot().dy = climbing ? -3 : 3;
        if (climbing) {
            press(SDLK_SPACE);
        }
        // Every frame's screen check undoes the speed, the climb rule's change included.
        for (int n = 0; n < 20; ++n) {
            frame();
            ASSERT_EQ(game->scene.round.robot().box.y, edgeY) << "frame " << n;
            ASSERT_EQ(game->scene.round.robot().dy, 0) << "frame " << n;
        }
        EXPECT_FALSE(game->scene.round.crashed()) << "touching an edge is no crash";
        if (climbing) {
            release(SDLK_SPACE);
        }
    }
}

TEST_F(FlightTest, ARobotOnTheBottomEdgeStillCrashesIntoRockThatScrollsIntoIt) {
    startRound();
    openLevel();
    game->scene.round.level().insertTile(game->scene.round.level().reader("square_0"), 7, 8);
    const int32_t edgeY = 512 - game->scene.round.robot().box.h;
    game->scene.round.robot().setY(edgeY);
    int n = 0;
    for (; n < 100 && !game->scene.round.crashed(); ++n) {
        frame();
        if (!game->scene.round.crashed()) {
            ASSERT_EQ(game->scene.round.robot().box.y, edgeY);
        }
    }
    EXPECT_TRUE(game->scene.round.crashed());
    // The square starts at x 512 and reaches the robot's right edge at 160 after 44 frames.
    EXPECT_GE(n, 40);
    EXPECT_LE(n, 50);
}

TEST_F(FlightTest, ACrashStopsEverythingAndShowsTheMessage) {
    startRound();
    fallUntilCrashed();
    const Rect box = game->scene.round.robot().box;
    const int32_t tileX = game->scene.round.level().grid[0][0].box.x;
    const int32_t seconds = game->scene.round.seconds();
    now += 5000;  // a running clock would now show five more seconds
    for (int n = 0; n < 3; ++n) {
        frame();
        ASSERT_EQ(game->scene.round.robot().box, box);
        ASSERT_EQ(game->scene.round.level().grid[0][0].box.x, tileX) << "the level went on scrolling";
        ASSERT_TRUE(game->scene.round.crashed());
        ASSERT_EQ(game->scene.round.seconds(), seconds);
    }
    const Shot shot = shotOf(game->scene.graphics.screen);
    EXPECT_TRUE(showsText(shot, "Crashed!", kCrashed.x, kCrashed.y));
    EXPECT_TRUE(showsText(shot, "Press Enter to restart.", kPressEnter.x, kPressEnter.y));
    EXPECT_TRUE(game->scene.graphics.fonts[0].glyphs.empty());
    EXPECT_FALSE(game->scene.round.restartDue());
    EXPECT_EQ(countdown.size(), 3u) << "only the first round's countdown has run";
}

TEST_F(FlightTest, EnterWhileCrashedStartsANewRoundWithTheCountdown) {
    startRound();
    // An edit that the new round must undo.
    const TileType original = game->scene.round.level().grid[0][5].type;
    game->scene.round.level().insertTile(game->scene.round.level().reader(original == SQUARE_0 ? "empty" : "square_0"), 0, 5);
    fallUntilCrashed();
    sleeps.clear();
    countdown.clear();

    press(SDLK_RETURN);
    now = 1000 * 60 + 300;
    frame();

    EXPECT_EQ(sleeps, (std::vector<Uint32>{1000, 1000, 1000, 6}));
    ASSERT_EQ(countdown.size(), 3u);
    for (size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(showsText(countdown[step], "Get ready!", kGetReady.x, kGetReady.y));
        EXPECT_TRUE(
            showsText(countdown[step], std::to_string(3 - step), kCountdown.x, kCountdown.y));
        EXPECT_FALSE(showsText(countdown[step], "Crashed!", kCrashed.x, kCrashed.y))
            << "the fresh scene is drawn before the countdown";
    }
    EXPECT_FALSE(game->scene.round.restartDue());
    EXPECT_FALSE(game->scene.round.crashed());
    EXPECT_EQ(game->scene.round.robot().box.x, 128);
    EXPECT_EQ(game->scene.round.robot().box.y, 192);
    EXPECT_EQ(game->scene.round.robot().dx, 0);
    EXPECT_EQ(game->scene.round.robot().dy, 0);
    EXPECT_EQ(game->scene.round.level().grid[0][5].type, original);
    for (int32_t column = 0; column < game->scene.round.level().columns; ++column) {
        ASSERT_EQ(game->scene.round.level().grid[3][column].box.x, column * 64) << "column " << column;
    }

    // The next frame plays again, with the level's scroll remainder from before the crash, and
    // the round's seconds count from the countdown's end.
    release(SDLK_RETURN);
    const bool turns = game->scene.round.level().scrollX - 8 <= -64;
    now = 1000 * 62 + 999;
    frame();
    EXPECT_EQ(game->scene.round.seconds(), 2);
    EXPECT_EQ(game->scene.round.level().grid[3][0].box.x, turns ? 56 : -8);
}

// Every round's countdown shows the cave the round begins in, and every tile keeps the
// picture of its own type however many rounds are played.
TEST_F(FlightTest, EveryNewRoundShowsItsCaveWithTheRightPictures) {
    startRound();
    const int32_t picturesLoaded = game->scene.graphics.tileCount;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        fallUntilCrashed();
        countdown.clear();
        press(SDLK_RETURN);
        frame();
        release(SDLK_RETURN);
        ASSERT_EQ(countdown.size(), 3u);
        EXPECT_EQ(game->scene.graphics.tileCount, picturesLoaded) << "pictures were loaded again";

        int tilesShown = 0;
        for (const std::vector<Tile>& cells : game->scene.round.level().grid) {
            for (size_t column = 0; column < cells.size(); ++column) {
                const Tile& tile = cells[column];
                if (tile.type == EMPTY) {
                    continue;
                }
                ASSERT_EQ(game->scene.graphics.tileSlotTypes[tile.graphicIndex], tile.type)
                    << "a " << tile.getPath() << " tile is drawn with another type's picture";
                if (column < 12) {
                    EXPECT_TRUE(showsTile(countdown[0], tile))
                        << tile.getPath() << " at " << tile.box.x << ", " << tile.box.y;
                    ++tilesShown;
                }
            }
        }
        EXPECT_GT(tilesShown, 10);
    }
}

TEST_F(FlightTest, EnterWhilePlayingDoesNothing) {
    startRound();
    openLevel();
    sleeps.clear();
    press(SDLK_RETURN);
    frame();
    frame();
    EXPECT_FALSE(game->scene.round.restartDue());
    EXPECT_EQ(sleeps, (std::vector<Uint32>{6, 6}));
    EXPECT_EQ(game->scene.round.level().grid[3][0].box.x, -16);
}

TEST_F(FlightTest, TheClimbAccumulatorKeepsItsValueAcrossANewRound) {
    startRound();
    fallUntilCrashed();
    game->scene.round.setClimbPhase(0.6f);
    frame();
    EXPECT_EQ(game->scene.round.climbPhase(), 0.6f) << "a crashed frame leaves it alone";
    press(SDLK_RETURN);
    frame();
    release(SDLK_RETURN);
    ASSERT_EQ(game->scene.round.robot().box.y, 192);
    EXPECT_EQ(game->scene.round.climbPhase(), 0.6f);
    openLevel();
    // 0.8, 1.0, then the change: three frames instead of six.
    frame();
    frame();
    EXPECT_EQ(game->scene.round.robot().dy, 0);
    frame();
    EXPECT_EQ(game->scene.round.robot().dy, 1);
}

TEST_F(FlightTest, TheRoundClockCountsWholeSecondsOfTheTimer) {
    startRound();
    openLevel();
    // The round began when the timer stood at 5.9 s (startRound's countdown ended then): it
    // counts the timer's whole seconds, so 6.0 s is its first second.
    const struct {
        uint32_t now;
        int32_t seconds;
    } cases[] = {{5900, 0}, {5999, 0}, {6000, 1}, {12899, 7}, {12900, 7}, {13000, 8}};
    for (const auto& c : cases) {
        now = c.now;
        frame();
        EXPECT_EQ(game->scene.round.seconds(), c.seconds) << "at " << c.now << " ms";
    }
}

TEST_F(FlightTest, BehindTheWelcomePictureTheRobotFliesAndCrashesUnseen) {
    fallUntilCrashed();
    EXPECT_TRUE(game->scene.showWelcomeScreen);
    EXPECT_TRUE(countdown.empty()) << "the new round waits for the welcome picture to go";

    // The first game frame after the welcome picture begins a fresh round.
    press(SDLK_RETURN);
    frame();
    release(SDLK_RETURN);
    EXPECT_TRUE(game->scene.round.crashed());
    frame();
    EXPECT_EQ(countdown.size(), 3u);
    EXPECT_FALSE(game->scene.round.crashed());
    EXPECT_EQ(game->scene.round.robot().box.y, 192);
}

// The rock is looked for in the row of the robot's centre only: the robot meets a square that
// reaches its centre's row and passes one that only grazes the top of its box. Cases at x 128,
// where the robot flies (32 by 21 pixels, so its centre is 16 right of and 10 below the corner).
TEST_F(FlightTest, TheRobotMeetsTheRockOfTheRowItsCentreIsIn) {
    startRound();
    const struct {
        int32_t y;
        int32_t squareRow;
        int32_t centreRow;
        bool crashes;
    } cases[] = {
        {184, 3, 3, true},   // 184..205: centre 194, 13 pixels into row 3
        {184, 2, 3, false},  // the top 8 pixels in row 2, the centre not
        {170, 2, 2, true},   // 170..191: all in row 2
        {182, 2, 3, false},  // centre 192, the first pixel of row 3
        {181, 2, 2, true},   // centre 191, the last pixel of row 2
    };
    ASSERT_EQ(game->scene.round.robot().box.w, 32);
    ASSERT_EQ(game->scene.round.robot().box.h, 21);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "robot at y " << c.y << ", square in row " << c.squareRow);
        openLevel();
        game->scene.round.level().insertTile(game->scene.round.level().reader("square_0"), c.squareRow, 2);
        ASSERT_EQ(game->scene.round.level().grid[c.squareRow][2].box.x, 128);
        game->scene.round.clearCrash();
        game->scene.round.robot().setX(128);
        game->scene.round.robot().setY(c.y);  // at rest
        frame();
        EXPECT_EQ(game->scene.round.robot().row, c.centreRow);
        EXPECT_EQ(game->scene.round.robot().column, 2);
        EXPECT_EQ(game->scene.round.crashed(), c.crashes);
        EXPECT_EQ(game->scene.round.robot().box.y != c.y, c.crashes) << "now at y " << game->scene.round.robot().box.y;
    }
}

// In a frame the robot meets the rock where it stands before the frame's scroll moves it on;
// the frame that ends the round already shows the crash.
TEST_F(FlightTest, RockIsMetBeforeTheScrollAndTheCrashShowsInItsOwnFrame) {
    startRound();
    openLevel();
    game->scene.round.level().insertTile(game->scene.round.level().reader("square_0"), 3, 3);
    Tile& square = game->scene.round.level().grid[3][3];
    // Four pixels clear of the robot's right edge (x 160): the next scroll takes it 4 pixels in.
    square.setX(164);
    game->scene.round.robot().dy = 0;
    game->scene.round.setClimbPhase(0.0f);

    frame();
    EXPECT_FALSE(game->scene.round.crashed()) << "met where the scroll was about to take the rock";
    EXPECT_FALSE(showsText(shotOf(game->scene.graphics.screen), "Crashed!", kCrashed.x, kCrashed.y));

    frame();
    EXPECT_TRUE(game->scene.round.crashed());
    EXPECT_EQ(game->scene.round.robot().box.x, 156 - 32) << "pushed out to the left of the rock at x 156";
    const Shot shot = shotOf(game->scene.graphics.screen);
    EXPECT_TRUE(showsText(shot, "Crashed!", kCrashed.x, kCrashed.y));
    EXPECT_TRUE(showsText(shot, "Press Enter to restart.", kPressEnter.x, kPressEnter.y));
}

// Enter after a crash: the frame draws the crashed scene first and then begins the new round,
// so what stays on the screen until the next frame is the countdown's last picture.
TEST_F(FlightTest, TheFrameThatTakesEnterEndsOnTheCountdown) {
    startRound();
    fallUntilCrashed();
    press(SDLK_RETURN);
    frame();
    release(SDLK_RETURN);
    const Shot shot = shotOf(game->scene.graphics.screen);
    EXPECT_TRUE(showsText(shot, "Get ready!", kGetReady.x, kGetReady.y));
    EXPECT_TRUE(showsText(shot, "1", kCountdown.x, kCountdown.y));
    EXPECT_FALSE(showsText(shot, "Crashed!", kCrashed.x, kCrashed.y));
    EXPECT_EQ(game->scene.round.robot().box.y, 192);
}
