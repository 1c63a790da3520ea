#pragma once

#include <array>

#include "input/KeyName.h"

class MouseAndKeyboard;

// Keys that act once for each press, however long they are held: a key counts as pressed in
// the first frame it is seen down. update() runs once a frame, after the scan.
class KeyPresses {
public:
    void update(const MouseAndKeyboard& keys);

    // Whether the key went down in the frame of the last update.
    bool pressed(KEY_NAME key) const;

private:
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> pressed_{};
};
