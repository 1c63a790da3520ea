#pragma once

#include <cstdint>

#include "editor/EditorRules.h"
#include "input/Actions.h"

// The pointer as one frame's editing takes it: the buttons held, where it stands, the
// modifiers, and the actions asked for this frame. Every action that acts once a press goes
// through `pressed`.
namespace editor {

struct Buttons {
    bool left = false;
    bool middle = false;
    bool right = false;
    bool any() const { return left || middle || right; }
};

class Pointer {
public:
    Buttons held;                // in the studio also a button whose press this frame took
    int32_t x = 0;               // where the pointer stood for this frame's editing: in the
    int32_t y = 0;               // studio, where a click between frames happened
    bool leftWentDown = false;   // the left button went down since the last frame
    bool leftDown = false;       // the left button as SDL holds it now
    bool rightWentDown = false;  // the right button went down since the last frame
    bool rightDown = false;      // the right button as SDL holds it now
    bool ctrl = false;           // Ctrl was down: the left button erases
    // In the studio, Shift was down: the left button drags a rectangle, the right one a region.
    bool shift = false;

    // The brush's keys in this frame: comma steps it back, period forward. In the studio one
    // step a press, repeating while the key is held; in the game a step every frame either is
    // held, after the game's pause (`pauseFirst`).
    struct BrushStep {
        bool back = false;
        bool forward = false;
        bool pauseFirst = false;
    };
    BrushStep brushStep;

    // Reads the frame's actions at `now` (milliseconds); in the studio a click quicker than a
    // frame still counts.
    void update(const input::Actions& actions, bool studio, uint32_t now);

    // Whether the action was asked for in this frame.
    bool pressed(input::Action action) const {
        return actions_ != nullptr && actions_->pressed(action);
    }

    // The frame's editing is over: the buttons as SDL holds them are the next frame's "before".
    void frameDone() {
        leftWasDown_ = leftDown;
        rightWasDown_ = rightDown;
    }

private:
    const input::Actions* actions_ = nullptr;  // the frame's, from update() on
    HeldKeySteps brushSteps_;                  // the studio's comma and period
    bool leftWasDown_ = false;
    bool rightWasDown_ = false;
};

}  // namespace editor
