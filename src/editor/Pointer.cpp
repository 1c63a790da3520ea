#include "editor/Pointer.h"

namespace editor {

namespace {

using input::Action;

// The tools' buttons as they are held; in the studio also a button whose press this frame took,
// though it was let go again before the frame.
Buttons heldButtons(const input::Actions& actions, bool studio) {
    Buttons held{actions.held(Action::Paint), actions.held(Action::CopyCell),
                 actions.held(Action::Carry)};
    if (studio) {
        const int32_t pressed = actions.mouse().pressedButton;
        held.left = held.left || pressed == input::kLeft;
        held.middle = held.middle || pressed == input::kMiddle;
        held.right = held.right || pressed == input::kRight;
    }
    return held;
}

// A press taken this frame whose button is already up: the click happened between frames,
// where the pointer then stood.
bool clickBetweenFrames(const input::Mouse& mouse) {
    switch (mouse.pressedButton) {
        case input::kLeft:
            return !mouse.left;
        case input::kMiddle:
            return !mouse.middle;
        case input::kRight:
            return !mouse.right;
        default:
            return false;
    }
}

}  // namespace

void Pointer::update(const input::Actions& actions, bool studio, uint32_t now) {
    actions_ = &actions;
    const input::Mouse& mouse = actions.mouse();
    held = heldButtons(actions, studio);
    const bool between = studio && clickBetweenFrames(mouse);
    x = between ? mouse.pressX : mouse.x;
    y = between ? mouse.pressY : mouse.y;
    leftWentDown = held.left && !leftWasDown_;
    leftDown = actions.held(Action::Paint);
    rightWentDown = held.right && !rightWasDown_;
    rightDown = actions.held(Action::Carry);
    ctrl = actions.held(Action::Erase);
    shift = studio && actions.held(Action::Select);
    const bool comma = actions.held(Action::BrushBack);
    const bool period = actions.held(Action::BrushForward);
    if (studio) {
        // Which of the two keys is held, a press of the other being a press of its own.
        const int32_t key = comma ? 1 : period ? 2 : 0;
        const bool step = brushSteps_.step(key, now);
        brushStep = BrushStep{step && comma, step && !comma, false};
    } else {
        brushStep = BrushStep{comma, period, comma || period};
    }
}

}  // namespace editor
