#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Console.h"
#include "app/FrameMode.h"
#include "app/FramePacer.h"
#include "app/PlayMode.h"
#include "app/Studio.h"
#include "editor/TileEditor.h"
#include "flight/Flight.h"
#include "input/Clock.h"
#include "input/EventHandler.h"
#include "physics/Physics.h"
#include "readers/EntityReader.h"
#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "render/Graphics.h"
#include "world/Entity.h"
#include "world/Level.h"
#include "world/Playfield.h"

// Which game the window opens: the game as the player first meets it, the level studio
// (--edit), or the player's game (--play).
enum class ModeChoice { AsFirstMet, Edit, Play };

// Everything the game owns, built in start-up order (the order of the members below) and torn
// down in reverse. SDL_main holds one as a value; tests build their own and drive it frame by
// frame.
class Game {
public:
    static constexpr int32_t kScreenWidth = playfield::kScreenWidth;
    static constexpr int32_t kScreenHeight = playfield::kScreenHeight;
    static constexpr int32_t kTileSize = playfield::kTileSize;
    static constexpr uint32_t kFrameSleepMs = 6;
    static constexpr uint32_t kToggleSleepMs = 200;
    static constexpr int32_t kLevelRows = playfield::kLevelRows;
    static constexpr int32_t kLevelColumns = playfield::kLevelColumns;
    static constexpr uint32_t kCountdownStepMs = 1000;

    // Every pause of the game goes through here: the frame's sleep, the toggles' and the
    // countdown's. Tests put a recorder in its place to run without waiting.
    std::function<void(Uint32 ms)> sleep = SDL_Delay;

    // The pace of the frames: none unless the player asks for one (--fps), so that by default
    // a frame takes its work and its fixed sleep and nothing else.
    FramePacer pacer;
    // The steady clock the pacer keeps its deadlines on, read only while it sets a pace. Tests
    // put their own in its place.
    std::function<uint32_t()> clock = FramePacer::steadyMilliseconds;
    // The clock of the round's seconds: SDL's timer, which the round's whole seconds count
    // from; the edit view stops the round's time on it too. Tests put their own in its place.
    std::function<uint32_t()> roundClock = millisecondsSinceStart;

    std::string levelName;  // the level played, read from data/levels/<levelName>.lvl

    // Clears the terminal before each status block; built before everything else and kept to
    // the end, like the console itself.
    std::unique_ptr<nsClearConsole::ClearConsole> console;
    Event_Handler input;
    Graphics graphics;
    Physics physics;

private:
    [[maybe_unused]] bool drawingSwitchesSet_;  // debug drawing and outlines turned off first

public:
    EntityReader entityReader;
    Entity robot;
    Sprite paperSprite;     // background, tiled over the screen every frame (sprite slot 0)
    Sprite welcomeSprite;   // the full-screen welcome picture (sprite slot 1)
    Sprite palettePicture;  // the studio's palette swatches (sprite slot 2); none in the game
    // How the level is read (its problems, its cells, its tiles' pictures), and the reader that
    // reads it at the start and again for every round, and fills it from the studio's text.
    LevelReading levelReading;
    LevelReader levelReader;
    Level level;        // built and filled from its level file
    TileEditor editor;  // the brush, the held tile, the undo history and saving the level
    float climbAccumulator = 0.0f;  // frames towards the next change of speed; never reset

private:
    bool editorShown_ = true;  // the mode's answer, asked once
    bool reportsStatus_ = true;

public:
    int32_t frameCounter = 0;       // frames begun since start-up
    int32_t loopCounter = 0;        // frames completed since start-up
    int32_t consoleFPS = 0;         // frames since the console was last cleared
    bool showWelcomeScreen = true;  // the welcome picture shows until Enter is first pressed
    int32_t hasCollided = 0;        // crashes this round: 0 while playing, 1 once crashed
    int32_t seconds = 0;            // whole seconds of the round so far
    int32_t roundStart = 0;         // the timer's whole seconds when the round began
    bool restartGame = true;        // a new round begins at the end of the next game frame

private:
    FrameMode asFirstMet_;  // the mode that adds nothing to the frame

public:
    // The level studio (--edit): Tab's edit view, edits kept across rounds, the live proof,
    // the pilot, the unsaved mark in the caption and a quit that asks first while edits are
    // unsaved. Built last: it opens the level the game has read.
    Studio studio;
    // The player's game (--play): no editor, a quiet console, the distance and the bests, the
    // choice of cave, the pause and a countdown that listens.
    PlayMode playersGame;
    // What the frame calls at its points: the studio with --edit, the player's game with
    // --play, else nothing of its own.
    FrameMode& mode;

    // Plays data/levels/<levelName>.lvl; every round reads it again. As the studio, it reads
    // the file once and every round plays the level as edited.
    explicit Game(std::string levelName = kDefaultLevel,
                  ModeChoice choice = ModeChoice::AsFirstMet);

    // The frame loop runs while this is false; it is tested before every frame.
    bool quitRequested() const { return input.keyboard.quit; }

    // Runs one frame. Returns false when the frame ended early because the player asked to
    // leave at once (Alt with F4, joystick button 6); the loop must then end without delay.
    bool runFrame();

    // The drawing of one frame: the welcome picture, or the background, the level, the robot
    // and the queued text; then the flip, and after a game frame the start of a new round
    // when one is due.
    void draw();

    // Starts a new round: the robot back at its start at rest, the level read again from its
    // file and drawn, then the countdown from 3, a second a number.
    void restartSequence();

    // Frees the images and ends the console line; the objects go with the Game itself.
    void teardown();

private:
    // The toggles', the brush's and the countdown's waits: a sleep, after which the pace's
    // deadlines start again from the moment the game goes on.
    void pause(Uint32 ms);
    const std::function<void(Uint32 ms)> pauseThenGoOn_ = [this](Uint32 ms) { pause(ms); };

    static bool switchDebugDrawingOff(Graphics& graphics);
    void consoleCounter();
    void scanInput();
    void outlineToggle();
    void roundStep();
    void debugToggle();
    void consoleStatus();
    bool immediateQuitRequested() const;
    void crashText();
    void drawWelcomeFrame();
    void drawGameFrame();
    bool joystickButton(int button) const;
    bool startPressed() const;
};
