/*
 * Turns held keys into one-frame presses by comparing each key with its state at the previous
 * update.
 */
#include "input/KeyPresses.h"

#include "input/MouseAndKeyboard.h"

void KeyPresses::update(const MouseAndKeyboard& keys) {
    for (const KeyState& key : keys.keys) {
        const auto i = static_cast<size_t>(key.name);
        if (i < down_.size()) {
            // A key still held from before reads false.
            pressed_[i] = key.down && !down_[i];
            down_[i] = key.down;
        }
    }
}

bool KeyPresses::pressed(KEY_NAME key) const {
    const auto i = static_cast<size_t>(key);
    return i < pressed_.size() && pressed_[i];
}
