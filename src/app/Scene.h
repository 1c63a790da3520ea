#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Console.h"
#include "app/FramePacer.h"
#include "app/Round.h"
#include "input/Actions.h"
#include "input/Clock.h"
#include "input/EventHandler.h"
#include "physics/Physics.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "render/Graphics.h"
#include "world/Playfield.h"
#include "world/Sprite.h"

// How a screen wants its scene read: its welcome picture, whether it shows the studio's palette,
// and whether standard output is kept for something else (the player's game's rounds): then the
// files' problems are said on standard error and no line per cell is written as a level is read.
struct SceneChoices {
    const char* welcomePicture = "welcomeScreen";
    bool palette = false;
    bool quiet = false;
};

// What every screen of the game holds, built in the game's start-up order (the order of the
// members below) and torn down in reverse: the console, the input, the window and its pictures,
// the collision context and the round with its robot and level; and the frame's steps that the
// screens share. A screen owns one, and its own frame puts the steps in its own order.
class Scene {
public:
    static constexpr int32_t kScreenWidth = playfield::kScreenWidth;
    static constexpr int32_t kScreenHeight = playfield::kScreenHeight;
    static constexpr int32_t kTileSize = playfield::kTileSize;
    static constexpr int32_t kLevelRows = playfield::kLevelRows;
    static constexpr int32_t kLevelColumns = playfield::kLevelColumns;
    static constexpr uint32_t kFrameSleepMs = 6;
    static constexpr uint32_t kToggleSleepMs = 200;
    static constexpr uint32_t kCountdownStepMs = 1000;

    // Every pause of the game goes through here: the frame's sleep, the toggles' and the
    // countdown's. Tests put a recorder in its place to run without waiting.
    std::function<void(uint32_t ms)> sleep = SDL_Delay;
    // The pace of the frames: none unless the player asks for one (--fps).
    FramePacer pacer;
    // The steady clock the pacer keeps its deadlines on, read only while it sets a pace.
    std::function<uint32_t()> clock = FramePacer::steadyMilliseconds;

    std::string levelName;  // the level played, read from data/levels/<levelName>.lvl

    // Clears the terminal before each status block; built before everything else.
    std::unique_ptr<nsClearConsole::ClearConsole> console;
    Event_Handler input;
    Graphics graphics;
    Physics physics;

private:
    [[maybe_unused]] bool drawingSwitchesSet_;  // debug drawing and outlines turned off first
    SceneChoices choices_;

public:
    EntityReader entityReader;

private:
    Entity robotAsRead_;  // read before the pictures, as the game always has; the round's

public:
    Sprite paperSprite;     // background, tiled over the screen every frame (sprite slot 0)
    Sprite welcomeSprite;   // the full-screen welcome picture (sprite slot 1)
    Sprite palettePicture;  // the studio's palette swatches (sprite slot 2); none elsewhere
    // How the level is read (its problems, its cells, its tiles' pictures), and the reader that
    // reads it at the start and again for a round, and fills it from the studio's text.
    LevelReading levelReading;
    LevelReader levelReader;
    // The round: the robot, the level filled from its file, the crash and the round's clock
    // (SDL's timer, or a test's).
    Round round;

    int32_t frameCounter = 0;       // frames begun since start-up
    int32_t loopCounter = 0;        // frames completed since start-up
    int32_t consoleFPS = 0;         // frames since the console was last cleared
    bool showWelcomeScreen = true;  // the welcome picture shows until Enter is first pressed

    Scene(std::string levelName, const SceneChoices& choices,
          Round::Clock roundClock = millisecondsSinceStart);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- The steps of a frame, for the screens to put in their order.

    // A frame begins: the pace's deadline, and the count of frames begun.
    void beginFrame();
    // The frame's one input scan (keyboard and mouse, joystick), read as the screen's actions.
    void scanInput(input::Actions& actions);
    // Every sixteenth frame the terminal is cleared for the status block.
    void consoleCounter();
    // The status block, on the terminal the counter has just cleared.
    void consoleStatus();
    // O, and D (joystick button 7): the switches, each followed by a pause.
    void outlineToggle(const input::Actions& actions);
    void debugToggle(const input::Actions& actions);
    // The crash's two lines, queued for this frame's drawing.
    void queueCrashText();
    // The welcome picture; Enter (joystick button 3) leaves it for good.
    void drawWelcomeFrame(const input::Actions& actions,
                          const std::function<void()>& overPicture = nullptr);
    // The frame's pause, `restMs` after its work; the frame is then complete.
    void endFrame(uint32_t restMs);
    // The pause the frame's pace leaves after its work: at least the frame's own sleep.
    uint32_t frameRest();
    // A wait the frames don't count (a toggle's, the countdown's): a sleep, after which the
    // pace's deadlines start again from the moment the game goes on.
    void pause(uint32_t ms);

    // A new round: the robot at its start, the level given by `newLevel` (read again from its
    // file unless it is given), the cave drawn with the robot, then the countdown from 3, each
    // number shown and then waited for by `wait` (a second, unless it says otherwise). Returns
    // false when the wait asked to end the game instead of counting on.
    bool restartSequence(const std::function<void()>& newLevel = nullptr,
                         const std::function<bool(int32_t number)>& wait = nullptr);

    // Frees the images; with `reportsStatus`, ends the console's last line.
    void teardown(bool reportsStatus);

    const SceneChoices& choices() const { return choices_; }

private:
    static bool switchDebugDrawingOff(Graphics& graphics);
};
