#include "app/Game.h"

#include <cstdio>
#include <iostream>
#include <utility>

#include "app/PageRequests.h"
#include "app/RoundText.h"
#include "editor/EditorText.h"
#include "editor/LevelView.h"
#include "editor/Palette.h"
#include "readers/LevelWriter.h"
#include "world/Wrapping.h"

namespace {

constexpr int kStartButton = 3;
constexpr int kQuitButton = 6;
constexpr int kDebugButton = 7;

// The robot, read from its file, given its image and placed at its start.
Entity loadRobot(EntityReader& reader, Graphics& graphics) {
    Entity robot = reader.getEntity("robot");
    graphics.registerEntity(&robot, "robot");
    robot.setX(flight::kStartX);
    robot.setY(flight::kStartY);
    return robot;
}

// A sprite given its image: the next slot of the sprite table, in the order of the calls.
Sprite registeredSprite(Graphics& graphics, Sprite sprite, const char* name) {
    graphics.registerSprite(&sprite, name);
    return sprite;
}

// The game's level: every cell the "empty" tile, then filled from the level file.
Level filledLevel(LevelReader& reader, Graphics& graphics, const std::string& name) {
    Level level(Game::kLevelRows, Game::kLevelColumns, TileReader());
    reader.populateLevel(name, level, tileImagesFrom(graphics));
    return level;
}

// The welcome picture covers the whole screen.
Sprite welcomePicture() {
    return Sprite(0, 0, Game::kScreenWidth, Game::kScreenHeight, 0, 0, Game::kScreenWidth,
                  Game::kScreenHeight);
}

}  // namespace

Game::Game(std::string name, bool studio)
    : levelName(std::move(name)),
      studio(studio),
      console(std::make_unique<nsClearConsole::ClearConsole>()),
      input(),
      graphics(kScreenWidth, kScreenHeight, kTileSize),
      physics{kScreenWidth, kScreenHeight, kTileSize},
      drawingSwitchesSet_(switchDebugDrawingOff(graphics)),
      entityReader(),
      robot(loadRobot(entityReader, graphics)),
      paperSprite(registeredSprite(graphics, Sprite(), "paper")),
      welcomeSprite(
          registeredSprite(graphics, welcomePicture(), studio ? "welcomeStudio" : "welcomeScreen")),
      palettePicture(studio ? registeredSprite(graphics, Sprite(), editor::kPalettePicture)
                            : Sprite()),
      levelReader(),
      level(filledLevel(levelReader, graphics, levelName)),
      editor(levelName) {
    if (studio) {
        editor.studio = true;
        editor.paletteSlot = palettePicture.surfaceIndex;
        editor.levelRead(level);
        graphics.setCaption(caption(false));
        way.watch(editor.edits, physics, robot, level);
    }
}

// The graphics context starts with debug drawing on; the game starts with it and the outlines
// off, before the scene is read.
bool Game::switchDebugDrawingOff(Graphics& graphics) {
    graphics.debug = false;
    graphics.outlines = false;
    return true;
}

bool Game::runFrame() {
    if (pacer.limited()) {
        pacer.frameBegins(clock());
    }
    frameCounter = wrappingAdd(frameCounter, 1);
    consoleCounter();
    scanInput();
    const bool roundMoves = !studio || studioKeys();
    outlineToggle();
    editor.act(input.keyboard, level, graphics, pauseThenGoOn_);
    if (studio) {
        followTheEdits();
    }
    if (roundMoves) {
        roundStep();
    }
    debugToggle();
    if (immediateQuitRequested()) {
        // In the studio one press asks once, however long the keys are held.
        if (!studio || (!immediateQuitHeld_ && quitAllowed())) {
            return false;
        }
        immediateQuitHeld_ = true;
    } else {
        immediateQuitHeld_ = false;
    }
    consoleStatus();
    editor.queueText(input.keyboard, level, graphics, seconds);
    if (studio) {
        const int32_t g = graphics.fonts[0].dst.w;
        const editor_text::At at = editor_text::wayStatus(g);
        graphics.fonts[1].print(way.statusText().c_str(), at.x, at.y);
    }
    crashText();
    if (studio) {
        updateCaption();
    }
    draw();
    const Uint32 rest =
        pacer.limited() ? pacer.pauseAfterFrame(clock(), kFrameSleepMs) : kFrameSleepMs;
    sleep(studio ? proofsTurn(rest) : rest);
    loopCounter = wrappingAdd(loopCounter, 1);
    return true;
}

void Game::pause(Uint32 ms) {
    sleep(ms);
    if (pacer.limited()) {
        pacer.restart(clock());
    }
}

void Game::teardown() {
    graphics.release();
    std::cout << std::endl;
}

void Game::consoleCounter() {
    if (consoleFPS >= console::kRefreshFrames - 1) {
        console->Clear();
        consoleFPS = 0;
    } else {
        consoleFPS += 1;
    }
}

// Written on the console the counter has just cleared, and flushed so that it stands there
// before the next clear.
void Game::consoleStatus() {
    if (consoleFPS != 0) {
        return;
    }
    std::cout << console::statusBlock(frameCounter, loopCounter, seconds, graphics.debug,
                                      graphics.outlines)
              << std::flush;
}

void Game::scanInput() {
    input.keyboard.scan();
    input.joystick.scan();
}

void Game::outlineToggle() {
    if (input.keyboard.pressed(KEY_O)) {
        graphics.outlines = !graphics.outlines;
        pause(kToggleSleepMs);
    }
}

void Game::roundStep() {
    if (hasCollided == 0) {
        // Both terms are whole seconds, so the count steps when the timer passes a second.
        seconds = static_cast<int32_t>(SDL_GetTicks() / 1000) - roundStart;
        const bool climbing = climbingInput();
        hasCollided += flight::flyOneFrame(physics, robot, level, climbAccumulator, climbing);
    } else if (startPressed()) {
        restartGame = true;
    }
}

// Queued now and drawn with the rest of the text by this frame's game frame; behind the welcome
// picture it is dropped.
void Game::crashText() {
    if (hasCollided == 0 || editor.view.shown) {
        return;
    }
    Font& font = graphics.fonts[0];
    const int32_t g = font.dst.w;
    const round_text::At crashed = round_text::crashed(g);
    const round_text::At pressEnter = round_text::pressEnter(g);
    font.print("Crashed!", crashed.x, crashed.y);
    font.print("Press Enter to restart.", pressEnter.x, pressEnter.y);
}

void Game::debugToggle() {
    if (input.keyboard.pressed(KEY_D) || joystickButton(kDebugButton)) {
        const bool on = !graphics.debug;
        graphics.debug = on;
        graphics.outlines = on;
        pause(kToggleSleepMs);
    }
}

bool Game::immediateQuitRequested() const {
    const MouseAndKeyboard& keys = input.keyboard;
    if ((keys.pressed(KEY_RALT) || keys.pressed(KEY_LALT)) && keys.pressed(KEY_F4)) {
        return true;
    }
    return joystickButton(kQuitButton);
}

void Game::draw() {
    if (showWelcomeScreen) {
        drawWelcomeFrame();
    } else {
        drawGameFrame();
        if (restartGame && !editor.view.shown) {
            restartSequence();
        }
    }
}

void Game::restartSequence() {
    robot.dx = 0;
    robot.dy = 0;
    robot.setX(flight::kStartX);
    robot.setY(flight::kStartY);
    if (studio) {
        refillForStudioRound();
        // The pilot flies a round it was asked to fly after the last one crashed; a round the
        // player begins is the player's.
        if (pilotForNextRound_) {
            autopilot.engage();
        } else {
            autopilot.release();
        }
        pilotForNextRound_ = false;
    } else {
        // Reads the level file again, which drops every edit not saved and puts each tile back
        // where it starts; the edits of the last round can no longer be undone.
        levelReader.populateLevel(levelName, level, tileImagesFrom(graphics));
        editor.beginRound();
    }
    // Freshly read tiles would show nothing before their first step, which follows their first
    // draw; the countdown shows the new round's cave, so each shows its first frame at once.
    for (std::vector<Tile>& cells : level.grid) {
        for (Tile& tile : cells) {
            tile.showCurrentFrames();
        }
    }

    graphics.flush(0, 0, kScreenWidth, kScreenHeight, graphics.spriteSurfaces[0]);
    graphics.blitLevel(&level);
    graphics.blit(&robot);
    graphics.flip();
    hasCollided = 0;

    // Each number is drawn over the picture the one before left behind.
    Font& font = graphics.fonts[0];
    const int32_t g = font.dst.w;
    const round_text::At getReady = round_text::getReady(g);
    const round_text::At number = round_text::countdownNumber(g);
    for (int32_t n = 3; n >= 1; --n) {
        font.print("Get ready!", getReady.x, getReady.y);
        font.print(n, number.x, number.y);
        graphics.blitText();
        graphics.flip();
        pause(kCountdownStepMs);
    }
    roundStart = static_cast<int32_t>(SDL_GetTicks() / 1000);
    restartGame = false;
}

void Game::drawWelcomeFrame() {
    graphics.flush(0, 0, kScreenWidth, kScreenHeight, graphics.spriteSurfaces[0]);
    graphics.blit(&welcomeSprite);
    graphics.flip();
    // Text queued behind the welcome picture is never shown; dropping it every frame keeps the
    // queues from growing for as long as the picture stays up.
    graphics.discardText();
    if (startPressed()) {
        showWelcomeScreen = false;
    }
}

void Game::drawGameFrame() {
    graphics.flush(0, 0, kScreenWidth, kScreenHeight, graphics.spriteSurfaces[0]);
    if (editor.view.shown) {
        // The cave on whole tiles from the view's column, and the robot where it waits in it.
        const editor::Placement view = editor::studioPlacement(editor.view, level);
        editor::drawLevel(graphics, level, view);
        // A round yet to begin has no robot to show: it starts afresh.
        if (!restartGame) {
            graphics.blitShifted(
                &robot,
                editor::shiftBetween(editor::roundPlacement(level), view, level.getColumns()), 0);
        }
    } else {
        if (!studio) {
            editor.outlineCellUnderMouse(input.keyboard, level, graphics);
        }
        graphics.blitLevel(&level);
        graphics.blit(&robot);
    }
    if (studio) {
        way.draw(graphics, editor::studioPlacement(editor.view, level), level);
    }
    editor.drawStudioMarks(level, graphics);
    graphics.blitText();
    editor.drawPreview(graphics);
    graphics.flip();
}

bool Game::joystickButton(int button) const {
    return input.joystick.buttons[button] != 0;
}

bool Game::startPressed() const {
    return input.keyboard.pressed(KEY_RETURN) || joystickButton(kStartButton);
}

bool Game::studioKeys() {
    presses_.update(input.keyboard);
    // Escape and the window's close button.
    if (input.keyboard.quit && !quitAllowed()) {
        input.keyboard.quit = false;
    }
    if (page_requests::takeReadLevelFile()) {
        editor.revert(level, graphics);
    }
    if (presses_.pressed(KEY_W)) {
        way.shown = !way.shown;
    }
    if (presses_.pressed(KEY_A)) {
        // During a countdown the press waits in the queue and comes in the round's first frames.
        if (hasCollided != 0 || restartGame) {
            pilotForNextRound_ = true;
        } else {
            autopilot.engage();
        }
    }
    if (presses_.pressed(KEY_TAB)) {
        if (editor.view.shown) {
            resumeRound();
        } else {
            showEditView();
        }
    } else if (editor.view.shown && presses_.pressed(KEY_RETURN)) {
        // Test from here: a new round, from the view's first column.
        startColumn = editor.view.column;
        editor.view.shown = false;
        restartGame = true;
        return false;
    }
    return !editor.view.shown;
}

bool Game::quitAllowed() {
    if (quitGuard.allows(editor.unsaved(level, true), editor.edits)) {
        return true;
    }
    editor.say(QuitGuard::kWarning, true);
    return false;
}

void Game::showEditView() {
    // Over the welcome picture too: it goes for good, and the round waits behind the view.
    showWelcomeScreen = false;
    editor.view.shown = true;
    // The view stands on the column that shows most at the left edge, or where the round yet
    // to begin will start.
    const bool mostlyGone = 2 * level.scrollX <= -kTileSize;
    editor.view.column = restartGame ? editor::movedColumn(startColumn, 0, level.getColumns())
                                     : editor::movedColumn(level.firstColumn, mostlyGone ? 1 : 0,
                                                           level.getColumns());
    pausedAt_ = SDL_GetTicks();
}

void Game::resumeRound() {
    editor.view.shown = false;
    // The round's clock stood still while the view was up.
    roundStart =
        wrappingAdd(roundStart, static_cast<int32_t>(SDL_GetTicks() / 1000 - pausedAt_ / 1000));
}

void Game::refillForStudioRound() {
    const int32_t first = editor::movedColumn(startColumn, 0, level.getColumns());
    levelReader.fillLevel(levelFileText(level, first), level, tileImagesFrom(graphics));
    level.firstColumn = first;
    level.scrollX = 0;
}

void Game::updateCaption() {
    const bool unsaved = editor.unsaved(level);
    if (unsaved != captionUnsaved_) {
        captionUnsaved_ = unsaved;
        graphics.setCaption(caption(unsaved));
    }
}

std::string Game::caption(bool unsaved) const {
    return "Zephlark! - " + levelName + (unsaved ? " *" : "");
}

void Game::followTheEdits() {
    way.watch(editor.edits, physics, robot, level);
    way.takeNews(std::cout);
    // An edit may have changed the cave ahead of the pilot: it looks for its way again.
    if (editor.edits != editsFlown_) {
        editsFlown_ = editor.edits;
        if (autopilot.engaged()) {
            autopilot.engage();
        }
    }
}

bool Game::climbingInput() {
    const bool player = input.keyboard.pressed(KEY_SPACE) || joystickButton(kStartButton);
    if (!autopilot.engaged()) {
        return player;
    }
    if (player) {
        // Space takes the controls back.
        autopilot.release();
        return true;
    }
    return autopilot.climbing(physics, robot, level, climbAccumulator);
}

Uint32 Game::proofsTurn(Uint32 pauseMs) {
    if (!way.proving()) {
        return pauseMs;
    }
    // What the pace leaves beyond the frame's own sleep, or a slice of 2 ms when there is no
    // pace: the frame is then that much longer.
    const Uint32 budget =
        pacer.limited() ? (pauseMs > kFrameSleepMs ? pauseMs - kFrameSleepMs : 0) : kProofSliceMs;
    if (budget == 0) {
        return pauseMs;
    }
    const uint32_t before = clock();
    way.work(budget);
    const uint32_t spent = clock() - before;
    return pacer.limited() ? (pauseMs > spent + kFrameSleepMs ? pauseMs - spent : kFrameSleepMs)
                           : pauseMs;
}
