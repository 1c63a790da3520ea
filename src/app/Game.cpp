#include "app/Game.h"

#include <cstdio>
#include <iostream>
#include <utility>

#include "app/PageRequests.h"
#include "app/RoundText.h"
#include "editor/EditorText.h"
#include "editor/LevelView.h"
#include "editor/Palette.h"
#include "play/BestFile.h"
#include "readers/LevelWriter.h"
#include "readers/Printable.h"
#include "world/Wrapping.h"

namespace {

constexpr int kStartButton = 3;
constexpr int kQuitButton = 6;
constexpr int kDebugButton = 7;

// The robot, read from its file, given its image and placed at its start.
Entity loadRobot(EntityReader& reader, Graphics& graphics) {
    Entity robot = reader.getEntity("robot");
    graphics.registerEntity(&robot, "robot");
    flight::putAtStart(robot);
    return robot;
}

// A sprite given its image: the next slot of the sprite table, in the order of the calls.
Sprite registeredSprite(Graphics& graphics, Sprite sprite, const char* name) {
    graphics.registerSprite(&sprite, name);
    return sprite;
}

// Where the readers' problems go: a line on standard output each, or in the player's game,
// whose standard output carries the rounds alone, on standard error.
ProblemSink problemsFor(ModeChoice choice) {
    if (choice != ModeChoice::Play) {
        return printProblem;
    }
    return [](const ReadProblem& problem) {
        const std::string message = gameMessage(problem);
        if (!message.empty()) {
            std::cerr << printable(message) << '\n';
        }
    };
}

EntityReader entityReaderFor(ModeChoice choice) {
    EntityReader reader;
    reader.problems = problemsFor(choice);
    return reader;
}

// How the game reads its level: the problems said as above, a line per cell on standard output
// as it reads (but in the player's game), each tile's picture from the graphics context.
LevelReading levelReadingFor(ModeChoice choice, Graphics& graphics) {
    return {problemsFor(choice), choice == ModeChoice::Play ? CellFilled() : printCellType,
            tileImagesFrom(graphics)};
}

// The game's level: every cell the "empty" tile, then filled from the level file.
Level filledLevel(LevelReader& reader, const LevelReading& reading, const std::string& name) {
    TileReader tiles;
    tiles.problems = reading.problems;
    Level level(Game::kLevelRows, Game::kLevelColumns, tiles);
    readLevel(name, level, reading, reader);
    return level;
}

// The welcome picture: the edit keys' own with --edit, else the game's.
const char* welcomePictureName(bool editing) {
    return editing ? "welcomeStudio" : "welcomeScreen";
}

// The player's game warns on standard error.
void warnOnStandardError(const std::string& line) {
    std::cerr << line << std::endl;
}

// The welcome picture covers the whole screen.
Sprite welcomePicture() {
    return Sprite(0, 0, Game::kScreenWidth, Game::kScreenHeight, 0, 0, Game::kScreenWidth,
                  Game::kScreenHeight);
}

}  // namespace

Game::Game(std::string name, ModeChoice choice)
    : levelName(std::move(name)),
      console(std::make_unique<nsClearConsole::ClearConsole>()),
      input(),
      graphics(kScreenWidth, kScreenHeight, kTileSize,
               choice == ModeChoice::Play ? stderr : stdout),
      physics(kPlayfieldPhysics),
      drawingSwitchesSet_(switchDebugDrawingOff(graphics)),
      entityReader(entityReaderFor(choice)),
      robot(loadRobot(entityReader, graphics)),
      paperSprite(registeredSprite(graphics, Sprite(), "paper")),
      welcomeSprite(registeredSprite(graphics, welcomePicture(),
                                     welcomePictureName(choice == ModeChoice::Edit))),
      palettePicture(choice == ModeChoice::Edit
                         ? registeredSprite(graphics, Sprite(), editor::kPalettePicture)
                         : Sprite()),
      levelReading(levelReadingFor(choice, graphics)),
      level(filledLevel(levelReader, levelReading, levelName)),
      editor(levelName),
      studio(choice == ModeChoice::Edit,
             {levelName, input.keyboard, graphics, physics, robot, palettePicture, levelReader,
              level, editor, hasCollided, restartGame, showWelcomeScreen, roundStart,
              climbAccumulator, pacer, clock, roundClock}),
      playersGame(choice == ModeChoice::Play,
                  {levelName, input.keyboard, graphics, physics, robot, hasCollided, restartGame,
                   showWelcomeScreen, roundStart, roundClock, [this] { scanInput(); },
                   [this] { return immediateQuitRequested(); }},
                  choice == ModeChoice::Play ? play::bestFileName() : std::string(),
                  warnOnStandardError),
      mode(choice == ModeChoice::Edit   ? static_cast<FrameMode&>(studio)
           : choice == ModeChoice::Play ? static_cast<FrameMode&>(playersGame)
                                        : asFirstMet_) {
    editorShown_ = mode.editorShown();
    reportsStatus_ = mode.reportsStatus();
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
    if (reportsStatus_) {
        consoleCounter();
    }
    scanInput();
    const bool roundMoves = mode.takeKeys();
    outlineToggle();
    if (editorShown_) {
        editor.act(input.keyboard, level, graphics, pauseThenGoOn_);
    }
    mode.followTheEdits();
    if (roundMoves) {
        roundStep();
        mode.roundStepped();
    }
    debugToggle();
    if (mode.quitsAtOnce(immediateQuitRequested())) {
        return false;
    }
    if (reportsStatus_) {
        consoleStatus();
    }
    if (editorShown_) {
        editor.queueText(input.keyboard, level, graphics, seconds);
    }
    mode.queueStatus();
    crashText();
    draw();
    const Uint32 rest =
        pacer.limited() ? pacer.pauseAfterFrame(clock(), kFrameSleepMs) : kFrameSleepMs;
    sleep(mode.proofsTurn(rest, kFrameSleepMs));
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
    if (reportsStatus_) {
        std::cout << std::endl;
    }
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
        seconds = static_cast<int32_t>(roundClock() / 1000) - roundStart;
        const bool player = input.keyboard.pressed(KEY_SPACE) || joystickButton(kStartButton);
        const bool climbing = mode.climbing(player);
        hasCollided += flight::flyOneFrame(physics, robot, level, climbAccumulator, climbing);
    } else if (startPressed()) {
        restartGame = true;
    }
}

// Queued now and drawn with the rest of the text by this frame's game frame; behind the welcome
// picture it is dropped.
void Game::crashText() {
    if (hasCollided == 0 || editor.view.shown || mode.queueCrashText()) {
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
    flight::putAtStart(robot);
    if (!mode.beginRound()) {
        // Reads the level file again, which drops every edit not saved and puts each tile back
        // where it starts; the edits of the last round can no longer be undone.
        readLevel(levelName, level, levelReading, levelReader);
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
        if (!mode.countdownStep(n, kCountdownStepMs, pauseThenGoOn_)) {
            return;
        }
    }
    roundStart = static_cast<int32_t>(roundClock() / 1000);
    restartGame = false;
}

void Game::drawWelcomeFrame() {
    graphics.flush(0, 0, kScreenWidth, kScreenHeight, graphics.spriteSurfaces[0]);
    graphics.blit(&welcomeSprite);
    mode.drawOverWelcome();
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
    if (!mode.drawView()) {
        if (editorShown_) {
            editor.outlineCellUnderMouse(input.keyboard, level, graphics);
        }
        graphics.blitLevel(&level);
        graphics.blit(&robot);
    }
    mode.drawMarks();
    graphics.blitText();
    if (editorShown_) {
        editor.drawPreview(graphics);
    }
    graphics.flip();
}

bool Game::joystickButton(int button) const {
    return input.joystick.buttons[button] != 0;
}

bool Game::startPressed() const {
    return input.keyboard.pressed(KEY_RETURN) || joystickButton(kStartButton);
}
