#pragma once

#include <cstdint>

#include "world/At.h"

// Where the player's game (--play) writes on the 768 by 512 window, for a font whose glyphs are
// `g` pixels wide (9 for the game's fonts): the round's distance in the top-left corner, in
// figures `scale` times the font's size; a line of `length` characters centred; the pause; and
// the panel of the cave choice on the welcome picture, which covers the editor's controls.
namespace play_text {

using At = ::At;

constexpr At distance(int32_t g) {
    return {g, g};
}
// The left end of a line of `length` glyphs centred on the window, at height y.
constexpr At centred(int32_t g, int32_t length, int32_t y) {
    return {384 - length * g / 2, y};
}
// "Crashed! 312 columns (best 1,020)", where the game writes "Crashed!".
constexpr At crashed(int32_t g, int32_t length) {
    return centred(g, length, 4 * (64 - g));
}
constexpr At paused(int32_t g) {
    return centred(g, 6, 4 * (64 - g));
}

// The panel over the welcome picture's list of controls.
struct Box {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};
constexpr Box cavePanel() {
    return {56, 200, 656, 248};
}
// Its lines, the cave's name among them in figures `scale` times the font's size.
constexpr At caveHeading(int32_t g, int32_t length) {
    return centred(g, length, 214);
}
constexpr At caveName(int32_t g, int32_t length, int32_t scale) {
    return centred(g * scale, length, 244);
}
constexpr At caveGrade(int32_t g, int32_t length) {
    return centred(g, length, 300);
}
constexpr At caveBest(int32_t g, int32_t length) {
    return centred(g, length, 326);
}
// The lines of keys below it, each at most this many glyphs long.
constexpr int32_t kKeyLineWidth = 68;
constexpr At playKeys(int32_t g, int32_t length, int32_t line) {
    return centred(g, length, 370 + 22 * line);
}

}  // namespace play_text
