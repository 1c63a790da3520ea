#include "editor/Pointer.h"

#include "input/MouseAndKeyboard.h"

namespace editor {

namespace {

// The buttons as the mouse holds them; in the studio also a button whose press this frame took,
// though it was let go again before the frame.
Buttons heldButtons(const MouseAndKeyboard& keys, bool studio) {
    Buttons held{keys.leftButton, keys.middleButton, keys.rightButton};
    if (studio) {
        held.left = held.left || keys.pressedButton == kLeftButton;
        held.middle = held.middle || keys.pressedButton == kMiddleButton;
        held.right = held.right || keys.pressedButton == kRightButton;
    }
    return held;
}

// A press taken this frame whose button is already up: the click happened between frames,
// where the pointer then stood.
bool clickBetweenFrames(const MouseAndKeyboard& keys) {
    switch (keys.pressedButton) {
        case kLeftButton:
            return !keys.leftButton;
        case kMiddleButton:
            return !keys.middleButton;
        case kRightButton:
            return !keys.rightButton;
        default:
            return false;
    }
}

bool shiftDown(const MouseAndKeyboard& keys) {
    return keys.pressed(KEY_LSHIFT) || keys.pressed(KEY_RSHIFT);
}

}  // namespace

bool ctrlDown(const MouseAndKeyboard& keys) {
    return keys.pressed(KEY_LCTRL) || keys.pressed(KEY_RCTRL);
}

void Pointer::update(const MouseAndKeyboard& keys, bool studio, uint32_t now) {
    presses_.update(keys);
    held = heldButtons(keys, studio);
    const bool between = studio && clickBetweenFrames(keys);
    x = between ? keys.pressX : keys.mouseX;
    y = between ? keys.pressY : keys.mouseY;
    leftWentDown = held.left && !leftWasDown_;
    leftDown = keys.leftButton;
    rightWentDown = held.right && !rightWasDown_;
    rightDown = keys.rightButton;
    ctrl = ctrlDown(keys);
    shift = studio && shiftDown(keys);
    const bool comma = keys.pressed(KEY_COMMA);
    const bool period = keys.pressed(KEY_PERIOD);
    if (studio) {
        const int32_t key = comma ? KEY_COMMA : period ? KEY_PERIOD : 0;
        const bool step = brushSteps_.step(key, now);
        brushStep = BrushStep{step && comma, step && !comma, false};
    } else {
        brushStep = BrushStep{comma, period, comma || period};
    }
}

}  // namespace editor
