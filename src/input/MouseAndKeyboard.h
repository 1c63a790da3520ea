#pragma once

#include <SDL.h>

#include <cstdint>

#include "input/KeyName.h"

// The mouse buttons by the numbers SDL gives them.
constexpr int32_t kLeftButton = 1;
constexpr int32_t kMiddleButton = 2;
constexpr int32_t kRightButton = 3;

// Keyboard and mouse state as the game reads it each frame. One scan takes at most one event
// from SDL's queue, so events queued together are seen over several frames.
class MouseAndKeyboard {
public:
    bool quit;                 // Escape or a close request was seen; never cleared
    KeyState keys[kKeyCount];  // indexed by KEY_NAME
    SDL_Event event;           // the event taken by the last scan
    int32_t mouseX, mouseY;    // window pixels, refreshed only by scans that take a motion event
    bool leftButton, middleButton, rightButton;  // SDL's button state at the last scan
    int32_t wheel;  // +1 wheel up, -1 wheel down, otherwise 0, for the last scan's event
    // The mouse button (kLeftButton, kMiddleButton, kRightButton) whose press the last scan took,
    // at (pressX, pressY), otherwise 0. A press and release quicker than a frame show only here: by
    // the time the press is taken, SDL's button state is up again.
    int32_t pressedButton;
    int32_t pressX, pressY;
    // The last scan's event took the keyboard focus from the window, or iconified it.
    bool focusLost;

    // Builds the key table; touches nothing in SDL.
    MouseAndKeyboard();

    // Takes one pending event, if any, and updates the state from it and from SDL's mouse.
    // First makes sure that motion events can't fill SDL's queue (see MotionCoalescing.h).
    void scan();

    // Whether the key is held; false for a value that names no key.
    bool pressed(KEY_NAME key) const;
};
