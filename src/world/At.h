#pragma once

#include <cstdint>

// Where something stands on the screen, in window pixels: the round's messages and the editor's
// text (app/RoundText.h, editor/EditorText.h), whose positions tests and the screen probe read.
struct At {
    int32_t x;
    int32_t y;
};
