#include "app/Scene.h"

#include <cstdio>
#include <iostream>
#include <utility>

#include "app/RoundText.h"
#include "input/Scan.h"
#include "editor/Palette.h"
#include "flight/Flight.h"
#include "readers/Printable.h"
#include "world/Wrapping.h"

namespace {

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

// Where the readers' problems go: a line on standard output each, or where standard output is
// kept for something else, on standard error.
ProblemSink problemsFor(const SceneChoices& choices) {
    if (!choices.quiet) {
        return printProblem;
    }
    return [](const ReadProblem& problem) {
        const std::string message = gameMessage(problem);
        if (!message.empty()) {
            std::cerr << printable(message) << '\n';
        }
    };
}

EntityReader entityReaderFor(const SceneChoices& choices) {
    EntityReader reader;
    reader.problems = problemsFor(choices);
    return reader;
}

// How the level is read: its problems said as above, a line per cell on standard output as it
// reads (unless kept quiet), each tile's picture from the graphics context.
LevelReading levelReadingFor(const SceneChoices& choices, Graphics& graphics) {
    return {problemsFor(choices), choices.quiet ? CellFilled() : printCellType,
            tileImagesFrom(graphics)};
}

// The level: every cell the "empty" tile, then filled from the level file.
Level filledLevel(LevelReader& reader, const LevelReading& reading, const std::string& name) {
    TileReader tiles;
    tiles.problems = reading.problems;
    Level level(Scene::kLevelRows, Scene::kLevelColumns, tiles);
    readLevel(name, level, reading, reader);
    return level;
}

// The welcome picture covers the whole screen.
Sprite welcomePicture() {
    return Sprite(0, 0, Scene::kScreenWidth, Scene::kScreenHeight, 0, 0, Scene::kScreenWidth,
                  Scene::kScreenHeight);
}

}  // namespace

Scene::Scene(std::string name, const SceneChoices& choices, Round::Clock roundClock)
    : levelName(std::move(name)),
      console(std::make_unique<nsClearConsole::ClearConsole>()),
      input(),
      graphics(kScreenWidth, kScreenHeight, kTileSize, choices.quiet ? stderr : stdout),
      physics(kPlayfieldPhysics),
      drawingSwitchesSet_(switchDebugDrawingOff(graphics)),
      choices_(choices),
      entityReader(entityReaderFor(choices)),
      robotAsRead_(loadRobot(entityReader, graphics)),
      paperSprite(registeredSprite(graphics, Sprite(), "paper")),
      welcomeSprite(registeredSprite(graphics, welcomePicture(), choices.welcomePicture)),
      palettePicture(choices.palette ? registeredSprite(graphics, Sprite(), editor::kPalettePicture)
                                     : Sprite()),
      levelReading(levelReadingFor(choices, graphics)),
      round(std::move(robotAsRead_), filledLevel(levelReader, levelReading, levelName),
            std::move(roundClock)) {}

// The graphics context starts with debug drawing on; the game starts with it and the outlines
// off, before the scene is read.
bool Scene::switchDebugDrawingOff(Graphics& graphics) {
    graphics.debug = false;
    graphics.outlines = false;
    return true;
}

void Scene::beginFrame() {
    if (pacer.limited()) {
        pacer.frameBegins(clock());
    }
    frameCounter = wrappingAdd(frameCounter, 1);
}

void Scene::scanInput(input::Actions& actions) {
    input.keyboard.scan();
    input.joystick.scan();
    actions.update(input::scanOf(input.keyboard, &input.joystick));
}

void Scene::consoleCounter() {
    if (consoleFPS >= console::kRefreshFrames - 1) {
        console->Clear();
        consoleFPS = 0;
    } else {
        consoleFPS += 1;
    }
}

// Written on the console the counter has just cleared, and flushed so that it stands there
// before the next clear.
void Scene::consoleStatus() {
    if (consoleFPS != 0) {
        return;
    }
    std::cout << console::statusBlock(frameCounter, loopCounter, round.seconds(), graphics.debug,
                                      graphics.outlines)
              << std::flush;
}

void Scene::outlineToggle(const input::Actions& actions) {
    if (actions.held(input::Action::Outlines)) {
        graphics.outlines = !graphics.outlines;
        pause(kToggleSleepMs);
    }
}

void Scene::debugToggle(const input::Actions& actions) {
    if (actions.held(input::Action::Debug)) {
        const bool on = !graphics.debug;
        graphics.debug = on;
        graphics.outlines = on;
        pause(kToggleSleepMs);
    }
}

// Queued now and drawn with the rest of the text by this frame's game frame; behind the welcome
// picture it is dropped.
void Scene::queueCrashText() {
    Font& font = graphics.fonts[0];
    const int32_t g = font.dst.w;
    const round_text::At crashed = round_text::crashed(g);
    const round_text::At pressEnter = round_text::pressEnter(g);
    font.print("Crashed!", crashed.x, crashed.y);
    font.print("Press Enter to restart.", pressEnter.x, pressEnter.y);
}

void Scene::drawWelcomeFrame(const input::Actions& actions,
                             const std::function<void()>& overPicture) {
    graphics.flush(0, 0, kScreenWidth, kScreenHeight, graphics.spriteSurfaces[0]);
    graphics.blit(&welcomeSprite);
    if (overPicture) {
        overPicture();
    }
    graphics.flip();
    // Text queued behind the welcome picture is never shown; dropping it every frame keeps the
    // queues from growing for as long as the picture stays up.
    graphics.discardText();
    if (actions.held(input::Action::Start)) {
        showWelcomeScreen = false;
    }
}

uint32_t Scene::frameRest() {
    return pacer.limited() ? pacer.pauseAfterFrame(clock(), kFrameSleepMs) : kFrameSleepMs;
}

void Scene::endFrame(uint32_t restMs) {
    sleep(restMs);
    loopCounter = wrappingAdd(loopCounter, 1);
}

void Scene::pause(uint32_t ms) {
    sleep(ms);
    if (pacer.limited()) {
        pacer.restart(clock());
    }
}

bool Scene::restartSequence(const std::function<void()>& newLevel,
                            const std::function<bool(int32_t number)>& wait) {
    round.putRobotAtStart();
    Level& level = round.level();
    if (newLevel) {
        newLevel();
    } else {
        // Reads the level file again, which drops every edit not saved and puts each tile back
        // where it starts.
        readLevel(levelName, level, levelReading, levelReader);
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
    graphics.blit(&round.robot());
    graphics.flip();
    round.clearCrash();

    // Each number is drawn over the picture the one before left behind.
    Font& font = graphics.fonts[0];
    const int32_t g = font.dst.w;
    const round_text::At getReady = round_text::getReady(g);
    const round_text::At number = round_text::countdownNumber(g);
    return round.countDown([&](int32_t n) {
        font.print("Get ready!", getReady.x, getReady.y);
        font.print(n, number.x, number.y);
        graphics.blitText();
        graphics.flip();
        if (wait) {
            return wait(n);
        }
        pause(kCountdownStepMs);
        return true;
    });
}

void Scene::teardown(bool reportsStatus) {
    graphics.release();
    if (reportsStatus) {
        std::cout << std::endl;
    }
}
