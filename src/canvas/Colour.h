#pragma once

#include <cstdint>

// A colour as plain red, green and blue: what the editor and the checker's map name their marks
// in. The canvas maps it to the screen's pixel format; the checker's map writes it as it is.
struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

constexpr bool operator==(Colour a, Colour b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
constexpr bool operator!=(Colour a, Colour b) {
    return !(a == b);
}
