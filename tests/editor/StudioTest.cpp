// The level studio (--edit) in the running game, in-process under the dummy video driver. Each
// test plays a level of its own in a content tree of its own: the shipped pictures, tiles and
// robot, and data/levels/edit.lvl made here (or no file at all for a new level). Keys and
// clicks go through SDL's queue, one event per frame; buttons are held as a hand holds them
// (see HeldMouseButtons.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CapturedOutput.h"
#include "EditorDriving.h"
#include "GameDriving.h"
#include "HeldMouseButtons.h"
#include "LevelText.h"
#include "ScreenChecks.h"
#include "SdlEvents.h"
#include "TestDirs.h"
#include "app/Game.h"
#include "canvas/Colours.h"
#include "editor/EditorRules.h"
#include "editor/EditorText.h"
#include "editor/MapStrip.h"
#include "editor/Palette.h"
#include "pilot/PersonGrade.h"
#include "readers/LevelWriter.h"
#include "world/Playfield.h"

namespace fs = std::filesystem;

namespace {

using playfield::kLevelColumns;
using playfield::kLevelRows;

// Rock along the top and bottom rows and a wall every fifth column under the roof, so that a
// cell put into the wrong column shows.
Names fixtureLevel() {
    Names names(kLevelRows, std::vector<std::string>(kLevelColumns, "empty"));
    for (int c = 0; c < kLevelColumns; ++c) {
        names[0][c] = "square_0";
        names[7][c] = "square_0";
        if (c % 5 == 2) {
            names[1][c] = "wall_180";
        }
    }
    return names;
}

Names emptyLevel() {
    return Names(kLevelRows, std::vector<std::string>(kLevelColumns, "empty"));
}

std::string caption() {
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    return title != nullptr ? title : "";
}

class StudioTest : public testing::Test {
protected:
    void SetUp() override {
        releaseAllMouseButtons();
        const fs::path project = fs::current_path();
        fs::create_directories(dir_.path() / "data");
        for (const char* part : {"entities", "images", "tiles"}) {
            fs::create_directory_symlink(project / "data" / part, dir_.path() / "data" / part);
        }
        dir_.write("data/levels/edit.lvl", levelText(fixtureLevel()));
        inside_ = std::make_unique<ScopedWorkingDir>(dir_.path());
    }
    void TearDown() override {
        releaseAllMouseButtons();
        close();
        inside_.reset();
    }

    // The game's images freed and the game gone, as at the end of a run.
    void close() {
        if (game) {
            game->scene.graphics.release();
            game.reset();
        }
        drainQueue();
    }

    // The studio on the level, its welcome picture up.
    void open(const std::string& level = "edit") {
        captureStdout();
        game = std::make_unique<Studio>(level);
        capturedStdout();
        drainQueue();
        game->scene.sleep = [](Uint32) {};
        game->editor.clock = [this] { return now; };
    }

    fs::path levelFile(const std::string& name = "edit") const {
        return dir_.path() / "data/levels" / (name + ".lvl");
    }

    std::string frame() {
        captureStdout();
        const bool went = game->runFrame();
        std::string out = capturedStdout();
        lastFrameWent = went;
        return out;
    }

    std::string tap(SDLKey key) {
        push(keyEvent(SDL_KEYDOWN, key));
        std::string out = frame();
        push(keyEvent(SDL_KEYUP, key));
        return out + frame();
    }

    void hold(SDLKey key) {
        push(keyEvent(SDL_KEYDOWN, key));
        frame();
    }
    void letGo(SDLKey key) {
        push(keyEvent(SDL_KEYUP, key));
        frame();
    }

    std::string withCtrl(SDLKey key) {
        hold(SDLK_LCTRL);
        std::string out = tap(key);
        letGo(SDLK_LCTRL);
        return out;
    }

    // The pointer over the middle of the window's cell (row, column).
    void pointAt(int row, int column) { pointAtPixel(64 * column + 32, 64 * row + 32); }
    void pointAtPixel(int x, int y) {
        // SDL reports no move to where the pointer already is, as a test before may have left it.
        int sdlX = 0;
        int sdlY = 0;
        SDL_GetMouseState(&sdlX, &sdlY);
        if (sdlX == x && sdlY == y) {
            SDL_WarpMouse(static_cast<Uint16>(x + 1), static_cast<Uint16>(y));
            frame();
        }
        SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
        frame();
        ASSERT_EQ(game->scene.input.keyboard.mouseX, x);
        ASSERT_EQ(game->scene.input.keyboard.mouseY, y);
    }

    // A press and its release, both in SDL's queue before the next frame takes the press: the
    // button is up again by then.
    void quickClick() {
        SDL_Event press = buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
        press.button.x = static_cast<Uint16>(game->scene.input.keyboard.mouseX);
        press.button.y = static_cast<Uint16>(game->scene.input.keyboard.mouseY);
        SDL_Event release = press;
        release.type = release.button.type = SDL_MOUSEBUTTONUP;
        release.button.state = SDL_RELEASED;
        push(press);
        push(release);
        frame();
        frame();
    }

    // A button held for a frame, then let go.
    void click() {
        holdMouseButton(SDL_BUTTON_LEFT);
        frame();
        releaseMouseButton(SDL_BUTTON_LEFT);
        frame();
    }

    // Tab into the edit view, Home to the level's column 0, then Right to the column.
    void editViewAt(int column) {
        tap(SDLK_TAB);
        tap(SDLK_HOME);
        for (int i = 0; i < column; ++i) {
            tap(SDLK_RIGHT);
        }
    }

    void brushTo(TileType type) {
        stepBrushTo(*game, type, [this] { tap(SDLK_PERIOD); });
    }

    // Enter leaves the welcome picture; the round begins at the end of that frame's drawing.
    void startRound() {
        tap(SDLK_RETURN);
        ASSERT_FALSE(game->scene.showWelcomeScreen);
        ASSERT_FALSE(game->scene.round.restartDue());
    }

    // The level in its own column order, as a file would hold it.
    Names ownOrder() const {
        Names names(kLevelRows, std::vector<std::string>(kLevelColumns));
        for (int r = 0; r < kLevelRows; ++r) {
            for (int own = 0; own < kLevelColumns; ++own) {
                names[r][own] = game->scene.round.level().grid[r][game->scene.round.level().gridColumn(own)].getPath();
            }
        }
        return names;
    }

    // Runs frames until the live proof has given its verdict of the level as it now stands, for
    // at most ten seconds; returns what the frames wrote.
    std::string untilTheVerdict() {
        std::string out;
        for (int i = 0; i < 10000; ++i) {
            out += frame();
            if (game->way.known() && !game->way.proving()) {
                return out + frame();
            }
            SDL_Delay(1);
        }
        ADD_FAILURE() << "no verdict within ten seconds";
        return out;
    }

    // Paints the brush into the cells of a column, rows `from` to `to`, in one stroke; returns
    // what the frames wrote (a blocked level's verdict can come as soon as the stroke ends).
    std::string paintColumn(int column, int from, int to) {
        std::string out;
        pointAt(from, column);
        holdMouseButton(SDL_BUTTON_LEFT);
        out += frame();
        for (int row = from + 1; row <= to; ++row) {
            pointAt(row, column);
        }
        releaseMouseButton(SDL_BUTTON_LEFT);
        return out + frame();
    }

    // Shift with the right button dragged from cell (row1, column1) to (row2, column2) of the
    // window: a region.
    void chooseRegion(int row1, int column1, int row2, int column2) {
        pointAt(row1, column1);
        hold(SDLK_LSHIFT);
        holdMouseButton(SDL_BUTTON_RIGHT);
        frame();
        pointAt(row2, column2);
        releaseMouseButton(SDL_BUTTON_RIGHT);
        frame();
        letGo(SDLK_LSHIFT);
    }

    Uint32 colourOf(Colour colour) const {
        return game->scene.graphics.mapColor(colour.red, colour.green, colour.blue);
    }

    Uint32 pixelAt(int x, int y) const {
        return static_cast<const Uint32*>(
            game->scene.graphics.screen->pixels)[y * game->scene.graphics.screen->pitch / 4 + x];
    }

    TempDir dir_;
    std::unique_ptr<ScopedWorkingDir> inside_;
    std::unique_ptr<Studio> game;
    Uint32 now = 1000;
    bool lastFrameWent = true;
};

// The state of a round that the edit view must leave as it found it.
struct RoundState {
    Rect robot;
    int32_t dx, dy, scrollX, firstColumn, hasCollided;
    float climb;
    std::vector<int32_t> tileX;
    bool operator==(const RoundState& o) const {
        return robot == o.robot && dx == o.dx && dy == o.dy && scrollX == o.scrollX &&
               firstColumn == o.firstColumn && hasCollided == o.hasCollided && climb == o.climb &&
               tileX == o.tileX;
    }
};

RoundState stateOf(const Studio& game) {
    RoundState s{
        game.scene.round.robot().box,         game.scene.round.robot().dx,    game.scene.round.robot().dy,         game.scene.round.level().scrollX,
        game.scene.round.level().firstColumn, game.scene.round.crashed() ? 1 : 0, game.scene.round.climbPhase(), {}};
    for (const Tile& tile : game.scene.round.level().grid[0]) {
        s.tileX.push_back(tile.box.x);
    }
    return s;
}

}  // namespace

TEST_F(StudioTest, TheCaptionNamesTheLevelAndTheStudioWelcomesWithItsOwnPicture) {
    open();
    EXPECT_EQ(caption(), "Zephlark! - edit");
    frame();
    // The studio's welcome picture, which names Tab, not the game's.
    Picture studioWelcome("sprites/welcomeStudio");
    Picture gameWelcome("sprites/welcomeScreen");
    const Shot shot = shotOf(game->scene.graphics.screen);
    EXPECT_TRUE(showsPart(shot, studioWelcome, Rect{0, 0, 768, 512}, 0, 0));
    EXPECT_FALSE(showsPart(shot, gameWelcome, Rect{0, 0, 768, 512}, 0, 0));
}

TEST_F(StudioTest, TabOverTheWelcomePictureShowsTheViewAndTabAgainBeginsTheRound) {
    open();
    frame();
    tap(SDLK_TAB);
    EXPECT_FALSE(game->scene.showWelcomeScreen);
    EXPECT_TRUE(game->editor.view.shown);
    EXPECT_EQ(game->editor.view.column, 0) << "where the round yet to begin will start";
    const RoundState waiting = stateOf(*game);
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_TRUE(stateOf(*game) == waiting) << "nothing moves in the view";
    EXPECT_TRUE(game->scene.round.restartDue()) << "the round waits";
    tap(SDLK_TAB);
    EXPECT_FALSE(game->editor.view.shown);
    EXPECT_FALSE(game->scene.round.restartDue()) << "the round begins";
    EXPECT_EQ(game->scene.round.robot().box.x, 128);
}

TEST_F(StudioTest, TheViewPausesTheRoundWhereItStandsAndTabPlaysOnFromThere) {
    open();
    startRound();
    for (int i = 0; i < 21; ++i) {
        frame();
    }
    ASSERT_FALSE(game->scene.round.crashed());
    const int32_t secondsBefore = game->scene.round.seconds();
    hold(SDLK_TAB);
    const RoundState paused = stateOf(*game);
    EXPECT_NE(paused.scrollX, 0) << "the round stands part way into a tile";
    // The view stands on whole tiles, on the column that shows most at the left edge.
    EXPECT_EQ(game->editor.view.column,
              game->scene.round.level().firstColumn + (2 * game->scene.round.level().scrollX <= -64 ? 1 : 0));
    SDL_Delay(2100);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    letGo(SDLK_TAB);
    EXPECT_TRUE(stateOf(*game) == paused);
    EXPECT_EQ(game->scene.round.seconds(), secondsBefore) << "the round's clock stood still";
    hold(SDLK_TAB);
    EXPECT_FALSE(game->editor.view.shown);
    EXPECT_LE(game->scene.round.seconds(), secondsBefore + 1);
    EXPECT_FALSE(stateOf(*game) == paused) << "the round plays on";
    const int32_t next = paused.scrollX - 8;
    EXPECT_EQ(game->scene.round.level().scrollX, next == -64 ? 0 : next) << "one frame on from where it stood";
    letGo(SDLK_TAB);
}

TEST_F(StudioTest, TheViewMovesByColumnsAndScreensRoundTheLevel) {
    open();
    startRound();
    tap(SDLK_TAB);
    tap(SDLK_HOME);
    EXPECT_EQ(game->editor.view.column, 0);
    const struct {
        SDLKey key;
        int32_t column;
    } steps[] = {{SDLK_RIGHT, 1}, {SDLK_RIGHT, 2},  {SDLK_PAGEDOWN, 14},
                 {SDLK_LEFT, 13}, {SDLK_PAGEUP, 1}, {SDLK_PAGEUP, 53},
                 {SDLK_HOME, 0},  {SDLK_LEFT, 63},  {SDLK_RIGHT, 0}};
    for (const auto& step : steps) {
        tap(step.key);
        EXPECT_EQ(game->editor.view.column, step.column);
    }
    // Held, a key moves the view once.
    hold(SDLK_RIGHT);
    frame();
    frame();
    letGo(SDLK_RIGHT);
    EXPECT_EQ(game->editor.view.column, 1);
}

TEST_F(StudioTest, AClickInTheViewPaintsTheCellItShowsAndCtrlSSavesIt) {
    open("fresh");
    ASSERT_FALSE(fs::exists(levelFile("fresh")));
    EXPECT_EQ(caption(), "Zephlark! - fresh");
    frame();
    editViewAt(5);
    brushTo(SQUARE_0);
    pointAt(4, 3);
    quickClick();
    Names expected = emptyLevel();
    expected[4][8] = "square_0";
    EXPECT_EQ(ownOrder(), expected) << "a click quicker than a frame paints the cell shown";
    EXPECT_EQ(game->editor.document.edits, 1u);
    EXPECT_EQ(caption(), "Zephlark! - fresh *");

    const std::string out = withCtrl(SDLK_s);
    EXPECT_NE(out.find("Saved data/levels/fresh.lvl"), std::string::npos) << out;
    EXPECT_EQ(fileContents(levelFile("fresh")), levelText(expected));
    frame();
    EXPECT_EQ(caption(), "Zephlark! - fresh");
}

TEST_F(StudioTest, EditsStayAcrossRoundsAndEnterInTheViewTestsFromItsFirstColumn) {
    open();
    startRound();
    editViewAt(7);
    brushTo(SQUARE_0);
    pointAt(3, 1);
    click();
    Names expected = fixtureLevel();
    expected[3][8] = "square_0";
    ASSERT_EQ(ownOrder(), expected);

    const std::string out = tap(SDLK_RETURN);
    EXPECT_FALSE(game->editor.view.shown);
    EXPECT_EQ(game->startColumn, 7);
    EXPECT_EQ(ownOrder(), expected) << "the new round plays the level as edited";
    EXPECT_EQ(fileContents(levelFile()), levelText(fixtureLevel())) << "and the file is untouched";
    // The new round began with column 7 at the left edge, the robot at its start.
    EXPECT_EQ(game->scene.round.level().grid[3][1].getPath(), std::string("square_0"));
    EXPECT_EQ(game->scene.round.level().grid[3][1].box.x, 64 - 8 * 1) << "one frame into the round";
    EXPECT_EQ(game->scene.round.robot().box.x, 128);
    const std::vector<std::string> lines = outputLines(out);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return !line.empty() &&
                                       line.find_first_not_of("0123456789") == std::string::npos;
                            }),
              512)
        << "a new round reads the level as edited, a type a cell";

    // A crash and Enter: again from column 7, the edit still there.
    game->scene.round.crash();
    tap(SDLK_RETURN);
    EXPECT_EQ(game->scene.round.level().firstColumn, 7);
    EXPECT_EQ(ownOrder(), expected);

    // The view comes back over the round, and Ctrl+S saves the edit.
    tap(SDLK_TAB);
    withCtrl(SDLK_s);
    EXPECT_EQ(fileContents(levelFile()), levelText(expected));
}

TEST_F(StudioTest, ARectangleFillsExactlyItsCellsAsOneStepAndWithCtrlErasesThem) {
    open();
    startRound();
    editViewAt(0);
    brushTo(WALL_0);
    pointAt(2, 9);
    hold(SDLK_LSHIFT);
    holdMouseButton(SDL_BUTTON_LEFT);
    frame();
    pointAt(4, 6);
    pointAt(5, 4);
    EXPECT_EQ(ownOrder(), fixtureLevel()) << "nothing is painted while dragging";
    EXPECT_TRUE(game->editor.rectangle.dragging());
    releaseMouseButton(SDL_BUTTON_LEFT);
    frame();
    letGo(SDLK_LSHIFT);
    Names filled = fixtureLevel();
    for (int r = 2; r <= 5; ++r) {
        for (int c = 4; c <= 9; ++c) {
            filled[r][c] = "wall_0";
        }
    }
    EXPECT_EQ(ownOrder(), filled);
    EXPECT_EQ(game->editor.document.history.undoSteps(), 1u);

    withCtrl(SDLK_z);
    EXPECT_EQ(ownOrder(), fixtureLevel()) << "one Ctrl+Z takes the whole rectangle back";
    withCtrl(SDLK_y);
    ASSERT_EQ(ownOrder(), filled);

    // With Ctrl as well, a rectangle over the roof and part of the walls erases them.
    pointAt(0, 1);
    hold(SDLK_LCTRL);
    hold(SDLK_LSHIFT);
    holdMouseButton(SDL_BUTTON_LEFT);
    frame();
    pointAt(1, 3);
    releaseMouseButton(SDL_BUTTON_LEFT);
    frame();
    letGo(SDLK_LSHIFT);
    letGo(SDLK_LCTRL);
    Names erased = filled;
    for (int r = 0; r <= 1; ++r) {
        for (int c = 1; c <= 3; ++c) {
            erased[r][c] = "empty";
        }
    }
    EXPECT_EQ(ownOrder(), erased);
}

TEST_F(StudioTest, CtrlRRevertsToTheFileAsOneStepThatCtrlZTakesBack) {
    open();
    startRound();
    tap(SDLK_TAB);
    brushTo(SQUARE_0);
    pointAt(3, 3);
    click();
    pointAt(4, 6);
    click();
    const Names edited = ownOrder();
    ASSERT_NE(edited, fixtureLevel());
    EXPECT_EQ(caption(), "Zephlark! - edit *");

    withCtrl(SDLK_r);
    EXPECT_EQ(ownOrder(), fixtureLevel());
    EXPECT_EQ(caption(), "Zephlark! - edit");
    EXPECT_EQ(game->editor.shownMessage(), "Reverted to data/levels/edit.lvl");
    withCtrl(SDLK_z);
    EXPECT_EQ(ownOrder(), edited);
    EXPECT_EQ(caption(), "Zephlark! - edit *");
    withCtrl(SDLK_z);
    withCtrl(SDLK_z);
    EXPECT_EQ(ownOrder(), fixtureLevel());
    EXPECT_EQ(caption(), "Zephlark! - edit") << "undone back to the file: nothing unsaved";
}

TEST_F(StudioTest, EscapeWithUnsavedEditsAsksFirstAndQuitsWhenAskedAgain) {
    open();
    startRound();
    tap(SDLK_ESCAPE);
    ASSERT_TRUE(game->quitRequested()) << "nothing unsaved: Escape quits at once";

    close();
    open();
    startRound();
    tap(SDLK_TAB);
    brushTo(SQUARE_0);
    pointAt(3, 3);
    click();
    tap(SDLK_ESCAPE);
    EXPECT_FALSE(game->quitRequested());
    EXPECT_EQ(game->editor.shownMessage(), "Unsaved edits: Ctrl+S saves, Escape again quits");
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_FALSE(game->quitRequested()) << "the game goes on";
    tap(SDLK_ESCAPE);
    EXPECT_TRUE(game->quitRequested());
}

TEST_F(StudioTest, TheWindowsCloseButtonAndAnEditAfterTheWarningAskAgain) {
    open();
    startRound();
    tap(SDLK_TAB);
    brushTo(SQUARE_0);
    pointAt(3, 3);
    click();
    pointAt(4, 4);
    push(typedEvent(SDL_QUIT));
    frame();
    EXPECT_FALSE(game->quitRequested());
    click();
    push(typedEvent(SDL_QUIT));
    frame();
    EXPECT_FALSE(game->quitRequested()) << "an edit since the warning: it asks again";
    push(typedEvent(SDL_QUIT));
    frame();
    EXPECT_TRUE(game->quitRequested());
}

TEST_F(StudioTest, AltWithF4AsksOncePerPressWhileEditsAreUnsaved) {
    open();
    startRound();
    tap(SDLK_TAB);
    brushTo(SQUARE_0);
    pointAt(3, 3);
    click();
    hold(SDLK_LALT);
    hold(SDLK_F4);
    EXPECT_TRUE(lastFrameWent) << "the first press is refused";
    EXPECT_EQ(game->editor.shownMessage(), "Unsaved edits: Ctrl+S saves, Escape again quits");
    frame();
    EXPECT_TRUE(lastFrameWent) << "held, it does not ask again";
    letGo(SDLK_F4);
    hold(SDLK_F4);
    EXPECT_FALSE(lastFrameWent) << "pressed again, the game ends at once";
    letGo(SDLK_F4);
    letGo(SDLK_LALT);

    // Saved: it quits at the first press.
    close();
    open();
    startRound();
    hold(SDLK_LALT);
    hold(SDLK_F4);
    EXPECT_FALSE(lastFrameWent);
    letGo(SDLK_F4);
    letGo(SDLK_LALT);
}

TEST_F(StudioTest, ThePaletteOpensUnderThePointerAndAPickClosesIt) {
    open();
    startRound();
    tap(SDLK_p);
    EXPECT_FALSE(game->editor.paletteOpen()) << "only in the edit view";
    tap(SDLK_TAB);
    pointAt(3, 6);
    tap(SDLK_p);
    ASSERT_TRUE(game->editor.paletteOpen());
    const At corner = game->editor.palette.at;
    EXPECT_TRUE(editor::onPalette(corner, 6 * 64 + 32, 3 * 64 + 32)) << "under the pointer";

    // Each swatch is drawn from the palette's picture, and each shape's line is named.
    frame();
    Picture swatches("sprites/palette");
    Picture font("fonts/kestrine_9_negative");
    const Shot shot = shotOf(game->scene.graphics.screen);
    const auto boxes = editor::paletteSwatches(corner);
    for (int32_t type : {0, 5, 20, 36}) {
        const Rect box = boxes[type].box;
        EXPECT_TRUE(showsPart(shot, swatches, Rect{32 * type + 2, 2, 28, 28}, box.x + 2, box.y + 2))
            << "the swatch of type " << type;
    }
    const Rect gradual = boxes[SLOPE_GRADUAL_0].box;
    const Skipped pointer = [](int x, int y) { return y >= 3 * 64 + 20 && x >= 6 * 64 + 20; };
    EXPECT_TRUE(showsText(shot, font, "slope_gradual", gradual.x - 132, gradual.y + 11, pointer));
    const Rect steep = boxes[SLOPE_STEEP_270].box;
    EXPECT_TRUE(showsText(shot, font, "270", steep.x + 2, corner.y + 8, pointer));

    const Rect curve = boxes[CURVE_CONCAVE_90].box;
    pointAtPixel(curve.x + 10, curve.y + 10);
    const Names before = ownOrder();
    holdMouseButton(SDL_BUTTON_LEFT);
    frame();
    EXPECT_EQ(game->editor.brush.type, CURVE_CONCAVE_90);
    EXPECT_EQ(game->editor.brushPreview.type, CURVE_CONCAVE_90);
    EXPECT_FALSE(game->editor.paletteOpen()) << "a pick closes the palette";
    // The stroke begun on the palette paints nothing, there or when it reaches the cave.
    pointAt(2, 2);
    frame();
    releaseMouseButton(SDL_BUTTON_LEFT);
    frame();
    EXPECT_EQ(ownOrder(), before);
    EXPECT_EQ(game->editor.document.edits, 0u);

    // P opens it where the pointer stands now; P again closes it without a pick.
    tap(SDLK_p);
    ASSERT_TRUE(game->editor.paletteOpen());
    EXPECT_TRUE(editor::onPalette(game->editor.palette.at, 2 * 64 + 32, 2 * 64 + 32));
    tap(SDLK_p);
    EXPECT_FALSE(game->editor.paletteOpen());
}

// While the palette is open, the cells beside it take the buttons as ever: the floor row too.
TEST_F(StudioTest, WithThePaletteOpenAClickOnTheFloorRowPaintsIt) {
    open("fresh");
    editViewAt(0);
    brushTo(SQUARE_0);
    pointAt(1, 6);
    tap(SDLK_p);
    ASSERT_TRUE(game->editor.paletteOpen());
    for (int column : {0, 6, 11}) {
        pointAt(7, column);
        click();
    }
    EXPECT_TRUE(game->editor.paletteOpen());
    Names expected = emptyLevel();
    expected[7][0] = expected[7][6] = expected[7][11] = "square_0";
    EXPECT_EQ(ownOrder(), expected);
}

// In the studio comma and period step once a press, however long a hand taps; held longer
// than 0.4 s they repeat eight times a second. (The game's own pace is GameTest's.)
TEST_F(StudioTest, CommaAndPeriodStepOnceAPressAndRepeatWhenHeld) {
    open();
    editViewAt(0);
    const TileType first = game->editor.brush.type;
    hold(SDLK_PERIOD);
    for (int i = 0; i < 8; ++i) {
        now += 50;  // 0.4 s held in all
        frame();
    }
    EXPECT_EQ(game->editor.brush.type, editor::cycledBrushType(first, false, true))
        << "one step for a press held 0.4 s";
    now += 125;
    frame();
    const TileType repeated = editor::cycledBrushType(first, false, true);
    EXPECT_EQ(game->editor.brush.type, editor::cycledBrushType(repeated, false, true));
    for (int i = 0; i < 8; ++i) {
        now += 125;
        frame();
    }
    letGo(SDLK_PERIOD);
    TileType expected = first;
    for (int i = 0; i < 10; ++i) {
        expected = editor::cycledBrushType(expected, false, true);
    }
    EXPECT_EQ(game->editor.brush.type, expected) << "held 1.5 s: the press and nine repeats";

    // Two quick taps, two steps back.
    tap(SDLK_COMMA);
    tap(SDLK_COMMA);
    expected = editor::cycledBrushType(editor::cycledBrushType(expected, true, false), true, false);
    EXPECT_EQ(game->editor.brush.type, expected);
}

// The status corner names the cell under the pointer, by the level's own column, and its tile;
// the edit view draws a faint grid and the level's own column numbers along the top.
TEST_F(StudioTest, TheStatusCornerNamesTheCellUnderThePointerAndTheViewNumbersItsColumns) {
    open("fresh");
    editViewAt(5);
    Picture font("fonts/kestrine_9_negative");
    const editor_text::At at = editor_text::cellPlace(9);
    const Skipped tray = [](int x, int) { return x == 64; };
    const struct {
        int row, column;
        const char* text;
    } cells[] = {{7, 0, "Column 5, row 7: empty"}, {2, 10, "Column 15, row 2: empty"}};
    for (const auto& c : cells) {
        pointAt(c.row, c.column);
        frame();
        const Shot shot = shotOf(game->scene.graphics.screen);
        EXPECT_TRUE(showsText(shot, font, c.text, at.x, at.y, tray)) << c.text;
    }
    brushTo(WALL_90);
    pointAt(7, 0);
    click();
    frame();
    Shot shot = shotOf(game->scene.graphics.screen);
    EXPECT_TRUE(showsText(shot, font, "Column 5, row 7: wall_90", at.x, at.y, tray));

    // The column numbers, each in the middle of its column.
    const int32_t y = editor_text::columnNumbers(9);
    EXPECT_TRUE(showsText(shot, font, "5", 27, y));
    EXPECT_TRUE(showsText(shot, font, "16", 11 * 64 + 23, y));
    // The grid's dashes on a border between two empty cells, and none inside a cell.
    const Uint32 dash = colourOf(colours::kGrid);
    EXPECT_EQ(shot.at(9 * 64, 3 * 64 + 20), dash);
    EXPECT_EQ(shot.at(9 * 64 + 20, 4 * 64), dash);
    EXPECT_NE(shot.at(9 * 64 + 20, 3 * 64 + 20), dash);

    // Round the level: the numbers go on from 63 to 0.
    tap(SDLK_HOME);
    for (int i = 0; i < 6; ++i) {
        tap(SDLK_LEFT);
    }
    ASSERT_EQ(game->editor.view.column, 58);
    shot = shotOf(game->scene.graphics.screen);
    EXPECT_TRUE(showsText(shot, font, "63", 5 * 64 + 23, y));
    EXPECT_TRUE(showsText(shot, font, "0", 6 * 64 + 27, y));
}

// Every message of the editor stands where it can be read: the middle button's copy below the
// status corner's lines, not behind the brush's tray.
TEST_F(StudioTest, TheMiddleButtonsCopyIsSaidBesideTheBrushsTray) {
    open();
    editViewAt(0);
    pointAt(7, 3);
    holdMouseButton(SDL_BUTTON_MIDDLE);
    frame();
    const Shot shot = shotOf(game->scene.graphics.screen);
    releaseMouseButton(SDL_BUTTON_MIDDLE);
    frame();
    Picture font("fonts/kestrine_9");
    const editor_text::At copied = editor_text::studioCopied(9);
    EXPECT_GE(copied.x, 65);
    EXPECT_TRUE(showsText(shot, font, "Copied", copied.x, copied.y));
    EXPECT_TRUE(showsText(shot, font, "7", editor_text::studioCopiedRow(9).x, copied.y));
    EXPECT_TRUE(showsText(shot, font, "3", editor_text::studioCopiedColumn(9).x, copied.y));
}

TEST_F(StudioTest, TheBrushFollowsThePointerSeeThroughOverTheCellItWouldLandIn) {
    open();
    startRound();
    editViewAt(0);
    brushTo(SQUARE_0);
    pointAt(3, 5);
    frame();
    const Shot shot = shotOf(game->scene.graphics.screen);
    Picture paper("sprites/paper");
    Picture square("tiles/square_0");
    // Inside the cell, away from its outline and the name above the pointer: neither the bare
    // background nor the opaque tile, but a blend of the two.
    int blended = 0;
    int looked = 0;
    for (int y = 3 * 64 + 40; y < 3 * 64 + 60; ++y) {
        for (int x = 5 * 64 + 4; x < 5 * 64 + 60; ++x) {
            looked += 1;
            const Uint32 shown = shot.at(x, y);
            if (shown != paper.at(x % paper.surface->w, y % paper.surface->h) &&
                shown != square.at(x - 5 * 64, y - 3 * 64)) {
                blended += 1;
            }
        }
    }
    EXPECT_GT(blended, looked * 9 / 10);
    // The brush itself shows whole in the top-left cell, on its tray.
    const Skipped outline = [](int x, int y) { return x < 2 || y < 2 || x >= 64 || y >= 64; };
    EXPECT_TRUE(showsPart(shot, square, Rect{0, 0, 64, 64}, 0, 0, outline) ||
                showsPart(shot, square, Rect{64, 0, 64, 64}, 0, 0, outline));
    EXPECT_EQ(ownOrder(), fixtureLevel()) << "the ghost is no tile";
}

TEST_F(StudioTest, WhileTheRoundPlaysAPaintedTileLandsInLineWithItsNeighbours) {
    open();
    startRound();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    ASSERT_FALSE(game->scene.round.crashed());
    // Hold the round still to look at it: a crash does.
    game->scene.round.crash();
    const int32_t scroll = game->scene.round.level().scrollX;
    ASSERT_LT(scroll, 0);
    brushTo(SQUARE_0);
    // The pointer over the cell drawn at x 5 * 64 + scroll: the tile goes there.
    pointAtPixel(5 * 64 + scroll + 2, 3 * 64 + 20);
    click();
    const Tile& painted = game->scene.round.level().grid[3][5];
    EXPECT_EQ(painted.getPath(), std::string("square_0"));
    EXPECT_EQ(painted.box.x, 5 * 64 + scroll);
    EXPECT_EQ(painted.box.x, game->scene.round.level().grid[0][5].box.x);
}

// The pilot proves the level once at the start and again after every edit stroke; each change
// of verdict stands in the status corner and goes to standard output as a line of its own.
TEST_F(StudioTest, TheWayIsProvedAtTheStartAndAgainAfterEveryEditStroke) {
    open();
    std::string out = untilTheVerdict();
    EXPECT_NE(out.find("\nWay: passable, easy\n"), std::string::npos) << out;
    EXPECT_EQ(game->way.statusText(), "Way: passable, easy");

    editViewAt(0);
    brushTo(SQUARE_0);
    out = paintColumn(8, 1, 6);
    EXPECT_EQ(game->editor.document.edits, 1u);
    out += untilTheVerdict();
    EXPECT_NE(out.find("\nWay: blocked at column 8\n"), std::string::npos) << out;
    const Shot shot = shotOf(game->scene.graphics.screen);
    const editor_text::At at = editor_text::wayStatus(9);
    EXPECT_TRUE(showsText(shot, Picture("fonts/kestrine_9_negative"), "Way: blocked at column 8",
                          at.x, at.y, [](int x, int) { return x == 64; }));

    out = withCtrl(SDLK_z);
    out += untilTheVerdict();
    EXPECT_NE(out.find("\nWay: passable, easy\n"), std::string::npos) << out;

    // A stroke that leaves the verdict as it was writes nothing: a half wall in place of the
    // roof's rock leaves more room.
    brushTo(WALL_0);
    out = paintColumn(10, 0, 0);
    EXPECT_EQ(game->editor.document.edits, 3u);
    out += untilTheVerdict();
    EXPECT_EQ(out.find("Way:"), std::string::npos) << out;
}

// A blocked verdict says why below the verdict; W draws the way over the cave, the robot's path
// as a line, and marks the cells the last flights crash into, not the whole column.
TEST_F(StudioTest, ABlockedVerdictSaysWhyAndWMarksTheCellsTheLastFlightsCrashInto) {
    open();
    editViewAt(0);
    brushTo(SQUARE_0);
    paintColumn(8, 1, 6);
    untilTheVerdict();
    pointAt(7, 11);
    frame();
    const editor::Way& way = game->way.way();
    ASSERT_FALSE(way.passable);
    ASSERT_EQ(way.blockedColumn, 8);
    ASSERT_FALSE(way.crashCells.empty());
    ASSERT_FALSE(way.reason.empty());
    const Shot blocked = shotOf(game->scene.graphics.screen);
    const editor_text::At at = editor_text::wayReason(9);
    EXPECT_TRUE(showsText(blocked, Picture("fonts/kestrine_9_negative"), "Why: " + way.reason, at.x,
                          at.y, [](int x, int) { return x == 64; }))
        << way.reason;

    const Uint32 crash = colourOf(colours::kCrash);
    const Uint32 line = game->scene.graphics.mapColor(110, 250, 210);
    const int columnX = 8 * 64;
    std::vector<bool> marked(kLevelRows, false);
    for (const flight::Cell& cell : way.crashCells) {
        ASSERT_EQ(cell.column, 8);
        marked[static_cast<size_t>(cell.row)] = true;
    }
    EXPECT_NE(std::find(marked.begin(), marked.end(), false), marked.end())
        << "every cell of the column is marked";
    ASSERT_FALSE(way.centreY.empty());
    const auto shows = [&](bool wShown) {
        for (int row = 0; row < kLevelRows; ++row) {
            const bool want = wShown && marked[row];
            EXPECT_EQ(pixelAt(columnX + 1, row * 64 + 20) == crash, want) << "row " << row;
            EXPECT_EQ(pixelAt(columnX + 62, row * 64 + 20) == crash, want) << "row " << row;
        }
        // The path begins at the robot's centre where every round starts.
        EXPECT_EQ(pixelAt(way.startX + 8, way.centreY[1]) == line, wShown);
    };
    shows(false);
    tap(SDLK_w);
    EXPECT_TRUE(game->way.shown);
    shows(true);
    tap(SDLK_w);
    EXPECT_FALSE(game->way.shown);
    shows(false);
}

// A hands the robot to the pilot, also when pressed as a round is about to begin; it flies
// round the level without a crash, and Space takes the controls back.
TEST_F(StudioTest, AHandsTheRoundToThePilotAndSpaceTakesItBack) {
    open();
    push(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
    push(keyEvent(SDL_KEYUP, SDLK_RETURN));
    push(keyEvent(SDL_KEYDOWN, SDLK_a));  // waits in the queue through the countdown
    push(keyEvent(SDL_KEYUP, SDLK_a));
    for (int i = 0; i < 4; ++i) {
        frame();
    }
    ASSERT_FALSE(game->scene.round.restartDue());
    EXPECT_TRUE(game->autopilot.engaged());
    for (int f = 0; f < 2 * 512 && !game->scene.round.crashed(); ++f) {
        frame();
    }
    EXPECT_FALSE(game->scene.round.crashed()) << "the pilot crashed";

    hold(SDLK_SPACE);
    EXPECT_FALSE(game->autopilot.engaged());
    letGo(SDLK_SPACE);

    // After a crash, A hands the next round to the pilot.
    for (int f = 0; f < 2000 && !game->scene.round.crashed(); ++f) {
        frame();
    }
    ASSERT_TRUE(game->scene.round.crashed()) << "without the pilot the robot falls into the floor";
    tap(SDLK_a);
    EXPECT_FALSE(game->autopilot.engaged());
    tap(SDLK_RETURN);
    EXPECT_TRUE(game->autopilot.engaged());
    for (int f = 0; f < 512 && !game->scene.round.crashed(); ++f) {
        frame();
    }
    EXPECT_FALSE(game->scene.round.crashed()) << "the pilot crashed in the round after";
}

// Taken over where every flight crashes (the cave closed ahead of the robot), the pilot says so
// once, in the window and on standard output, naming the level's own column it can't get past.
TEST_F(StudioTest, APilotTakingOverWhereNoWayGoesOnSaysSoOnce) {
    open();
    untilTheVerdict();
    startRound();
    tap(SDLK_TAB);
    brushTo(SQUARE_0);
    const int viewColumn = game->editor.view.column;
    paintColumn(7, 0, 7);
    tap(SDLK_TAB);  // the round plays on
    ASSERT_FALSE(game->scene.round.crashed());
    std::string out = tap(SDLK_a);
    EXPECT_TRUE(game->autopilot.engaged());
    const std::string said = "No way from here: the robot can't get past column " +
                             std::to_string((viewColumn + 7) % kLevelColumns);
    EXPECT_EQ(game->editor.shownMessage(), said);
    for (int f = 0; f < 512 && !game->scene.round.crashed(); ++f) {
        out += frame();
    }
    EXPECT_TRUE(game->scene.round.crashed()) << "no flight gets past a closed column";
    const size_t first = out.find("\n" + said + "\n");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_EQ(out.find("No way from here", first + said.size()), std::string::npos)
        << "said twice: " << out;
}

// A graded level's way takes the colour of the flights with human timing still alive: green at
// the robot's start, where they all are.
TEST_F(StudioTest, WColoursAGradedWayByTheFlightsStillAlive) {
    open();
    untilTheVerdict();
    const editor::Way& way = game->way.way();
    ASSERT_FALSE(way.grade.empty());
    ASSERT_EQ(way.alivePerMille.size(), static_cast<size_t>(kLevelColumns));
    editViewAt(0);
    tap(SDLK_w);
    pointAt(7, 11);
    frame();
    const pilot::WayShade start = pilot::wayShade(way.alivePerMille[2]);
    EXPECT_EQ(pixelAt(way.startX + 8, way.centreY[1]),
              game->scene.graphics.mapColor(start.r, start.g, start.b));
    EXPECT_GT(start.g, start.r) << "green where every flight is still alive";
}

// F on a new level with a stalactite painted at column 5: the author's column stays as it is,
// every other column is filled with cave, and the level is passable at the studio's grade; one
// Ctrl+Z leaves the author's column alone again. F again right after gives another fill of the
// same columns, which one Ctrl+Z also takes back.
TEST_F(StudioTest, FFillsTheEmptyColumnsAroundTheAuthorsAndCtrlZTakesTheFillBack) {
    open("new_cave");
    untilTheVerdict();
    editViewAt(0);
    brushTo(SQUARE_0);
    paintColumn(5, 0, 2);
    const Names author = ownOrder();
    tap(SDLK_f);
    game->fill.finish();
    std::string out = frame();
    out += untilTheVerdict();
    EXPECT_NE(out.find("\nWay: passable, fair\n"), std::string::npos) << out;
    const Names filled = ownOrder();
    for (int c = 0; c < kLevelColumns; ++c) {
        bool anyRock = false;
        for (int r = 0; r < kLevelRows; ++r) {
            if (c == 5) {
                EXPECT_EQ(filled[r][c], author[r][c]) << "row " << r;
            }
            anyRock = anyRock || filled[r][c] != "empty";
        }
        EXPECT_TRUE(anyRock) << "column " << c << " left empty";
    }

    tap(SDLK_f);
    game->fill.finish();
    frame();
    untilTheVerdict();
    const Names again = ownOrder();
    EXPECT_NE(again, filled) << "the same fill twice";
    for (int r = 0; r < kLevelRows; ++r) {
        EXPECT_EQ(again[r][5], author[r][5]);
    }

    withCtrl(SDLK_z);
    EXPECT_EQ(ownOrder(), author);
}

// G steps the grade F fills at, shown after the verdict; a fill at that grade is proved at it.
TEST_F(StudioTest, GStepsTheGradeTheFillIsMadeAt) {
    open("new_cave");
    untilTheVerdict();
    EXPECT_EQ(game->fill.grade, pilot::Grade::Fair);
    const struct {
        pilot::Grade grade;
        const char* name;
    } steps[] = {{pilot::Grade::Hard, "hard"},
                 {pilot::Grade::Expert, "expert"},
                 {pilot::Grade::Easy, "easy"}};
    tap(SDLK_TAB);
    const int32_t g = 9;
    for (const auto& step : steps) {
        tap(SDLK_g);
        EXPECT_EQ(game->fill.grade, step.grade);
        const Shot shot = shotOf(game->scene.graphics.screen);
        const std::string status = game->way.statusText() + "   F fills: " + step.name;
        const editor_text::At at = editor_text::wayStatus(g);
        EXPECT_TRUE(showsText(shot, Picture("fonts/kestrine_9_negative"), status, at.x, at.y,
                              [](int x, int) { return x == 64; }))
            << status;
    }
    tap(SDLK_f);
    game->fill.finish();
    frame();
    untilTheVerdict();
    EXPECT_EQ(game->way.statusText().rfind("Way: passable, easy", 0), 0u)
        << game->way.statusText();
    int filledColumns = 0;
    const Names filled = ownOrder();
    for (int c = 0; c < kLevelColumns; ++c) {
        for (int r = 0; r < kLevelRows; ++r) {
            if (filled[r][c] != "empty") {
                ++filledColumns;
                break;
            }
        }
    }
    EXPECT_EQ(filledColumns, kLevelColumns);
}

// With column 20 closed by the author, F changes nothing and says where no fill gets past.
TEST_F(StudioTest, FRefusesWhenNoFillGetsPastTheAuthorsRock) {
    open("new_cave");
    untilTheVerdict();
    editViewAt(0);
    brushTo(SQUARE_0);
    for (int i = 0; i < 10; ++i) {
        tap(SDLK_RIGHT);  // columns 10 to 21 in the view
    }
    ASSERT_EQ(game->editor.view.column, 10);
    paintColumn(10, 0, 7);
    const Names author = ownOrder();
    ASSERT_EQ(author[3][20], "square_0");
    const uint64_t edits = game->editor.document.edits;
    std::string out = tap(SDLK_f);
    game->fill.finish();
    out += frame();
    EXPECT_NE(out.find("\nNo fill gets past column 20\n"), std::string::npos) << out;
    EXPECT_EQ(game->editor.shownMessage(), "No fill gets past column 20");
    EXPECT_EQ(ownOrder(), author);
    EXPECT_EQ(game->editor.document.edits, edits);
}

// Edited while a round plays, part-way through its scrolling, the level is proved as a round
// begins: the verdict names the level's own column.
TEST_F(StudioTest, AnEditDuringARoundIsProvedFromARoundsStart) {
    open();
    untilTheVerdict();
    startRound();
    for (int f = 0; f < 8 * 3 + 3; ++f) {
        frame();
    }
    ASSERT_FALSE(game->scene.round.crashed());
    ASSERT_NE(game->scene.round.level().scrollX, 0);
    tap(SDLK_TAB);
    brushTo(SQUARE_0);
    const int viewColumn = game->editor.view.column;
    std::string out = paintColumn(9, 1, 6);
    out += untilTheVerdict();
    const std::string expected =
        "\nWay: blocked at column " + std::to_string((viewColumn + 9) % kLevelColumns) + "\n";
    EXPECT_NE(out.find(expected), std::string::npos) << out;
}

// A 2 by 2 region chosen with Shift and the right button, Ctrl+C, the pointer moved, Ctrl+V: the
// four cells land with their top-left cell at the pointer's, as one step that one Ctrl+Z takes
// back. Before the paste the block follows the pointer, framed in the region's own colour.
TEST_F(StudioTest, ARegionCopiedWithCtrlCPastesAtThePointerAsOneStep) {
    open();
    startRound();
    editViewAt(0);
    // Rows 0 and 1 of columns 2 and 3: the roof's squares, a wall and an empty cell.
    chooseRegion(0, 2, 1, 3);
    EXPECT_EQ(ownOrder(), fixtureLevel()) << "the region fills nothing and picks nothing up";
    EXPECT_EQ(game->editor.heldTile.type, EMPTY);
    EXPECT_TRUE(game->editor.clipboard.chosen);
    pointAt(4, 10);
    EXPECT_EQ(pixelAt(2 * 64 - 1, 100), colourOf(colours::kRegion)) << "the region's frame";
    EXPECT_EQ(pixelAt(4 * 64 + 1, 100), colourOf(colours::kRegion));
    EXPECT_NE(pixelAt(5 * 64 + 1, 100), colourOf(colours::kRegion));

    withCtrl(SDLK_c);
    EXPECT_EQ(game->editor.shownMessage(), "Copied 2 columns by 2 rows: Ctrl+V pastes");
    EXPECT_EQ(ownOrder(), fixtureLevel());
    EXPECT_EQ(game->editor.document.edits, 0u);
    // The block follows the pointer: its frame stands at the pointer's cell, then moves with it.
    pointAt(3, 6);
    EXPECT_EQ(pixelAt(6 * 64 - 1, 3 * 64 + 20), colourOf(colours::kRegion));
    const Uint32 ghostBefore = pixelAt(6 * 64 + 32, 3 * 64 + 32);
    pointAt(4, 8);
    EXPECT_EQ(pixelAt(8 * 64 - 1, 4 * 64 + 20), colourOf(colours::kRegion));
    EXPECT_NE(pixelAt(6 * 64 - 1, 3 * 64 + 20), colourOf(colours::kRegion));
    EXPECT_NE(pixelAt(6 * 64 + 32, 3 * 64 + 32), ghostBefore) << "the see-through square left";
    EXPECT_EQ(ownOrder(), fixtureLevel()) << "the preview puts nothing in";

    pointAt(3, 6);
    withCtrl(SDLK_v);
    Names pasted = fixtureLevel();
    pasted[3][6] = "square_0";
    pasted[3][7] = "square_0";
    pasted[4][6] = "wall_180";
    pasted[4][7] = "empty";
    EXPECT_EQ(ownOrder(), pasted);
    EXPECT_EQ(game->editor.document.history.undoSteps(), 1u);
    EXPECT_EQ(game->editor.document.edits, 1u);
    EXPECT_EQ(game->editor.shownMessage(), "Pasted 2 columns by 2 rows at column 6, row 3");

    withCtrl(SDLK_z);
    EXPECT_EQ(ownOrder(), fixtureLevel()) << "one Ctrl+Z takes the whole paste back";
}

// Ctrl+X empties the region as one step and keeps its cells for Ctrl+V; a paste reaches over the
// level's seam and leaves out the rows below the level's last. Without a region or a copy the
// keys only say so.
TEST_F(StudioTest, CtrlXCutsTheRegionAndAPasteRunsRoundTheSeamAndStopsAtTheFloor) {
    open();
    startRound();
    editViewAt(0);
    withCtrl(SDLK_c);
    EXPECT_EQ(game->editor.shownMessage(), "No region: Shift with the right button drags one");
    withCtrl(SDLK_v);
    EXPECT_EQ(game->editor.shownMessage(), "Nothing to paste: Ctrl+C copies a region first");
    EXPECT_EQ(game->editor.document.edits, 0u);

    // Rows 6 and 7 of columns 1 to 3: empty above the floor's squares, column 2 as well.
    chooseRegion(7, 3, 6, 1);
    withCtrl(SDLK_x);
    Names cut = fixtureLevel();
    for (int c = 1; c <= 3; ++c) {
        cut[7][c] = "empty";
    }
    EXPECT_EQ(ownOrder(), cut);
    EXPECT_EQ(game->editor.document.edits, 1u);

    // Column 63 and on round to 0 and 1; the block's lower row would fall below the floor.
    tap(SDLK_LEFT);
    ASSERT_EQ(game->editor.view.column, 63);
    pointAt(7, 0);
    withCtrl(SDLK_v);
    Names pasted = cut;
    for (const int c : {63, 0, 1}) {
        pasted[7][c] = "empty";  // the block's upper row: the empty cells above the floor
    }
    EXPECT_EQ(ownOrder(), pasted);
    EXPECT_EQ(game->editor.document.history.undoSteps(), 2u);
    pointAt(6, 0);
    withCtrl(SDLK_v);
    for (const int c : {63, 0, 1}) {
        pasted[7][c] = "square_0";
    }
    EXPECT_EQ(ownOrder(), pasted);
    withCtrl(SDLK_z);
    withCtrl(SDLK_z);
    withCtrl(SDLK_z);
    EXPECT_EQ(ownOrder(), fixtureLevel());
}

// M shows the whole level in a strip at the bottom of the edit view: the roof's and the floor's
// rock, the view's columns framed, and a blocked level's column and the cells its last flights
// crash into. A click on it moves the view there and paints nothing; M again hides it.
TEST_F(StudioTest, MShowsTheMapAndAClickOnItMovesTheView) {
    open();
    untilTheVerdict();
    editViewAt(0);
    brushTo(SQUARE_0);
    paintColumn(11, 1, 6);
    ASSERT_EQ(ownOrder()[3][11], "square_0");
    untilTheVerdict();
    pointAt(3, 5);
    ASSERT_FALSE(game->editor.mapOpen());
    const Rect picture = editor::mapPicture(kLevelRows, kLevelColumns);
    const Uint32 before = pixelAt(picture.x + 30 * editor::kMapCell + 5, picture.y + 5);

    tap(SDLK_m);
    ASSERT_TRUE(game->editor.mapOpen());
    const Uint32 rock = colourOf(colours::kMapRock);
    const Uint32 white = colourOf(colours::kPointedSwatch);
    const auto mapX = [&](int column) { return picture.x + column * editor::kMapCell; };
    const auto mapY = [&](int row) { return picture.y + row * editor::kMapCell; };
    EXPECT_NE(before, rock);
    EXPECT_EQ(pixelAt(mapX(30) + 5, mapY(0) + 5), rock) << "the roof";
    EXPECT_EQ(pixelAt(mapX(30) + 5, mapY(7) + 5), rock) << "the floor";
    EXPECT_NE(pixelAt(mapX(30) + 5, mapY(3) + 5), rock) << "the open cave";

    // The view's columns 0 to 11 framed, not 12.
    EXPECT_EQ(pixelAt(mapX(0) - 1, mapY(3)), white);
    EXPECT_EQ(pixelAt(mapX(12) + 1, mapY(3)), white);
    EXPECT_NE(pixelAt(mapX(13) + 1, mapY(3)), white);
    // Column 11 stops every flight: the cell the last flights crash into is marked.
    const editor::Way& way = game->way.way();
    ASSERT_FALSE(way.passable);
    ASSERT_EQ(way.blockedColumn, 11);
    ASSERT_FALSE(way.crashCells.empty());
    const flight::Cell crash = way.crashCells.front();
    EXPECT_EQ(pixelAt(mapX(crash.column), mapY(crash.row) + 6), colourOf(colours::kCrash));
    for (int row = 1; row <= 6; ++row) {
        const bool crashed =
            std::any_of(way.crashCells.begin(), way.crashCells.end(),
                        [row](const flight::Cell& cell) { return cell.row == row; });
        EXPECT_EQ(pixelAt(mapX(11) + 5, mapY(row) + 5), crashed ? colourOf(colours::kCrash) : rock)
            << "the column painted, row " << row;
    }

    // A click on column 40 of the map: the view with column 40 in its middle.
    const Names level = ownOrder();
    pointAtPixel(mapX(40) + 6, mapY(4));
    click();
    EXPECT_EQ(game->editor.view.column, 34);
    EXPECT_EQ(ownOrder(), level) << "a click on the map paints nothing";
    EXPECT_EQ(pixelAt(mapX(34) - 1, mapY(3)), white);
    EXPECT_NE(pixelAt(mapX(0) - 1, mapY(3)), white);

    // M and P take turns; M again hides the map.
    tap(SDLK_p);
    EXPECT_FALSE(game->editor.mapOpen());
    EXPECT_TRUE(game->editor.paletteOpen());
    tap(SDLK_m);
    EXPECT_TRUE(game->editor.mapOpen());
    EXPECT_FALSE(game->editor.paletteOpen());
    tap(SDLK_m);
    EXPECT_FALSE(game->editor.mapOpen());
}
