#pragma once

#include <array>
#include <cstdint>

#include "input/Bindings.h"

class MouseAndKeyboard;
class Joystick;

// A screen's input as actions: after each frame's scan, update() reads the keyboard, the mouse
// and the joystick through the screen's table (input/Bindings.h), and the rest of the game asks
// for actions, never for keys. Free of SDL, so that the editor and the screens can hold one.
namespace input {

// The mouse as the frame's scan left it.
struct Mouse {
    int32_t x = 0;  // where the pointer stands; (0, 0) until it first moves
    int32_t y = 0;
    // The buttons as SDL holds them now.
    bool left = false;
    bool middle = false;
    bool right = false;
    // The button whose press the scan took (kLeft, kMiddle, kRight), at (pressX, pressY), else
    // 0. A press and release quicker than a frame show only here.
    int32_t pressedButton = 0;
    int32_t pressX = 0;
    int32_t pressY = 0;
};

class Actions {
public:
    explicit Actions(Bindings bindings);

    // Reads this frame's input through the table; without a joystick its buttons are up.
    void update(const MouseAndKeyboard& keys, const Joystick& joystick);
    void update(const MouseAndKeyboard& keys);

    // Whether any input bound to the action is held (a key with its modifier, a button).
    bool held(Action action) const { return held_[index(action)]; }
    // Whether an input bound to the action went down in this frame: a key with its modifier
    // held, a mouse or joystick button.
    bool pressed(Action action) const { return pressed_[index(action)]; }

    const Mouse& mouse() const { return mouse_; }
    // The window lost the keyboard focus or was iconified in this frame.
    bool focusLost() const { return focusLost_; }

    const Bindings& bindings() const { return bindings_; }

private:
    static size_t index(Action action) { return static_cast<size_t>(action); }
    void read(const MouseAndKeyboard& keys, const Joystick* joystick);

    Bindings bindings_;
    std::array<bool, kActionCount> held_{};
    std::array<bool, kActionCount> pressed_{};
    std::array<bool, kKeyCount> keysBefore_{};  // every key as the last update saw it
    Mouse mouse_;
    bool buttonsBefore_[4] = {};
    std::array<bool, 16> joystickBefore_{};
    bool focusLost_ = false;
};

}  // namespace input
