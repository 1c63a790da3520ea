#pragma once

#include <cstdint>
#include <string>

#include "app/Scene.h"
#include "editor/TileEditor.h"
#include "input/Actions.h"
#include "readers/LevelFiles.h"

// The game as its players first met it, started with no options: the welcome picture, then
// rounds that count down from 3, the mouse editing the cave as it flies, the status block on the
// console every sixteenth frame, as fast as the machine draws (or at the pace --fps asks for).
// SDL_main holds one as a value; tests build their own and drive it frame by frame.
class Game {
public:
    Scene scene;
    input::Actions actions;
    TileEditor editor;  // the brush, the held tile, the undo history and saving the level

    // Plays data/levels/<levelName>.lvl; every round reads it again.
    explicit Game(std::string levelName = kDefaultLevel,
                  Round::Clock roundClock = millisecondsSinceStart);

    // The frame loop runs while this is false; it is tested before every frame.
    bool quitRequested() const { return scene.input.keyboard.quit; }

    // Runs one frame. Returns false when the frame ended early because the player asked to
    // leave at once (Alt with F4, joystick button 6); the loop must then end without delay.
    bool runFrame();

    // The drawing of one frame: the welcome picture, or the background, the level, the robot
    // and the queued text; then the flip, and after a game frame the start of a new round when
    // one is due.
    void draw();

    // Frees the images and ends the console line; the objects go with the Game itself.
    void teardown() { scene.teardown(true); }

private:
    void drawGameFrame();
};
