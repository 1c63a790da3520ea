#pragma once

#include <cstdint>

// Where the tile editor writes on the screen, for a font whose glyphs are `g` pixels wide (9 for
// the game's fonts): the brush's name and the round's seconds to the right of the top-left cell,
// which shows the brush, the editor's messages below them, and the copied cell's row and column
// while the middle button is held.
namespace editor_text {

struct At {
    int32_t x;
    int32_t y;
};

constexpr At brushLabel(int32_t) {
    return {64, 0};
}
constexpr At brushName(int32_t g) {
    return {64 + 7 * g, 0};
}
constexpr At secondsLabel(int32_t g) {
    return {64, g};
}
constexpr At secondsValue(int32_t g) {
    return {64 + 9 * g, g};
}
// One pixel right of the lines above: the top-left cell's outline, drawn after the text, runs
// down x = 64 through their first glyph.
constexpr At message(int32_t g) {
    return {65, 2 * g};
}
// The name of the tile under the pointer stands one glyph above the pointer.
constexpr At tileNameAbove(int32_t mouseX, int32_t mouseY, int32_t g) {
    return {mouseX, mouseY - g};
}

constexpr At kCopied{0, 27};
constexpr At kCopiedRow{63, 27};
constexpr At kCopiedColumn{81, 27};

}  // namespace editor_text
