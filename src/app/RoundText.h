#pragma once

#include <cstdint>

#include "world/At.h"

// Where the round's messages stand on the screen, for a font whose glyphs are `g` pixels wide
// (9 for the game's fonts): the crash's two lines and the countdown, around the middle of the
// 768 by 512 window.
namespace round_text {

using At = ::At;

constexpr At crashed(int32_t g) {
    return {384 - 5 * g, 4 * (64 - g)};
}
constexpr At pressEnter(int32_t g) {
    return {12 * (32 - g), 2 * (128 - g)};
}
constexpr At getReady(int32_t g) {
    return {384 - 7 * g, 4 * (64 - g)};
}
constexpr At countdownNumber(int32_t g) {
    return {384 + 4 * g, 4 * (64 - g)};
}

}  // namespace round_text
