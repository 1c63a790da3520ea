/*
 * Copies one frame's keyboard, mouse, focus and joystick state into a Scan value for the actions.
 * Keys keep only their down flag. Joystick buttons count as held when nonzero, and keep Scan's
 * defaults when no joystick is passed.
 */
#include "input/Scan.h"

#include "input/Joystick.h"
#include "input/MouseAndKeyboard.h"

namespace input {

// The button loop below writes into Scan's joystick array, so the array must have a slot for each
// button.
static_assert(Joystick::kButtonCount <= Scan::kJoystickButtons,
              "every joystick button has its state kept");

Scan scanOf(const MouseAndKeyboard& keys, const Joystick* joystick) {
    Scan scan;
    for (int32_t i = 0; i < kKeyCount; ++i) {
        scan.keys[static_cast<size_t>(i)] = keys.keys[i].down;
    }
    scan.quit = keys.quit;
    scan.mouse.x = keys.mouseX;
    scan.mouse.y = keys.mouseY;
    scan.mouse.left = keys.leftButton;
    scan.mouse.middle = keys.middleButton;
    scan.mouse.right = keys.rightButton;
    scan.mouse.pressedButton = keys.pressedButton;
    scan.mouse.pressX = keys.pressX;
    scan.mouse.pressY = keys.pressY;
    scan.focusLost = keys.focusLost;
    if (joystick != nullptr) {
        for (int32_t b = 0; b < Joystick::kButtonCount; ++b) {
            scan.joystick[static_cast<size_t>(b)] = joystick->buttons[b] != 0;
        }
    }
    return scan;
}

}  // namespace input
