/*
 * Turns raw input into per-action state once a frame. read copies the mouse, then goes through
 * every use in the screen's table: held is set when the input is down with its modifier, and
 * pressed when it is down now but was not at the previous update. Several uses of one action are
 * ORed together. Only after that scan does it store each key, mouse button and joystick button as
 * seen now, because those saved states are what the next frame's edges are measured against.
 */
#include "input/Actions.h"

#include "input/Joystick.h"
#include "input/MouseAndKeyboard.h"

namespace input {

namespace {

// The key table is indexed by KEY_NAME.
bool keyDown(const MouseAndKeyboard& keys, int32_t name) {
    return name >= 0 && name < kKeyCount && keys.keys[name].down;
}

bool modifierHeld(const MouseAndKeyboard& keys, Modifier modifier) {
    switch (modifier) {
        case Modifier::Ctrl:
            return keyDown(keys, KEY_LCTRL) || keyDown(keys, KEY_RCTRL);
        case Modifier::Alt:
            return keyDown(keys, KEY_LALT) || keyDown(keys, KEY_RALT);
        case Modifier::None:
            break;
    }
    // Modifier::None places no demand, so it counts as held.
    return true;
}

}  // namespace

static_assert(Joystick::kButtonCount <= 16, "every joystick button has its state kept");

Actions::Actions(Bindings bindings) : bindings_(bindings) {}

void Actions::update(const MouseAndKeyboard& keys) {
    read(keys, nullptr);
}

void Actions::update(const MouseAndKeyboard& keys, const Joystick& joystick) {
    read(keys, &joystick);
}

void Actions::read(const MouseAndKeyboard& keys, const Joystick* joystick) {
    mouse_.x = keys.mouseX;
    mouse_.y = keys.mouseY;
    mouse_.left = keys.leftButton;
    mouse_.middle = keys.middleButton;
    mouse_.right = keys.rightButton;
    mouse_.pressedButton = keys.pressedButton;
    mouse_.pressX = keys.pressX;
    mouse_.pressY = keys.pressY;
    focusLost_ = keys.focusLost;
    // Index 0 is a false placeholder, so mouse codes 1 to 3 index directly.
    const bool buttons[4] = {false, keys.leftButton, keys.middleButton, keys.rightButton};

    held_.fill(false);
    pressed_.fill(false);
    for (const Binding& line : bindings_) {
        for (const Use& use : line.uses) {
            if (use.action == Action::None) {
                continue;
            }
            const Input& input = use.input;
            bool down = false;
            bool wentDown = false;
            switch (input.device) {
                case Device::Key: {
                    // Escape never shows as held: the scan takes it as the quit it asks for.
                    const bool now =
                        input.code == KEY_ESCAPE ? keys.quit : keyDown(keys, input.code);
                    // keysBefore_ ignores modifiers. If S is already down when Ctrl goes down,
                    // Ctrl+S is held but not pressed.
                    const bool before = input.code >= 0 && input.code < kKeyCount &&
                                        keysBefore_[static_cast<size_t>(input.code)];
                    const bool modifier = modifierHeld(keys, input.with);
                    down = now && modifier;
                    wentDown = now && !before && modifier;
                    break;
                }
                case Device::Mouse:
                    if (input.code >= kLeft && input.code <= kRight) {
                        down = buttons[input.code];
                        wentDown = down && !buttonsBefore_[input.code];
                    }
                    break;
                case Device::Joystick:
                    if (joystick != nullptr && input.code >= 0 &&
                        input.code < Joystick::kButtonCount) {
                        down = joystick->buttons[input.code] != 0;
                        wentDown = down && !joystickBefore_[static_cast<size_t>(input.code)];
                    }
                    break;
                case Device::None:
                    break;
            }
            // ORing keeps a later use from clearing an earlier use that fired the same action.
            held_[index(use.action)] = held_[index(use.action)] || down;
            pressed_[index(use.action)] = pressed_[index(use.action)] || wentDown;
        }
    }
    for (int32_t i = 0; i < kKeyCount; ++i) {
        // Escape is saved as keys.quit, the same source the scan reads for it, so its edge
        // compares like with like.
        keysBefore_[static_cast<size_t>(i)] = i == KEY_ESCAPE ? keys.quit : keyDown(keys, i);
    }
    for (int32_t b = kLeft; b <= kRight; ++b) {
        buttonsBefore_[b] = buttons[b];
    }
    for (int32_t b = 0; b < Joystick::kButtonCount; ++b) {
        // Without a joystick every button is saved as up, so a joystick attached later presses any
        // button that is already down.
        joystickBefore_[static_cast<size_t>(b)] = joystick != nullptr && joystick->buttons[b] != 0;
    }
}

}  // namespace input
