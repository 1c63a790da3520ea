#pragma once

#include <cstdint>

#include "world/At.h"

// Where the tile editor writes on the screen, for a font whose glyphs are `g` pixels wide (9 for
// the game's fonts): the brush's name and the round's seconds to the right of the top-left cell,
// which shows the brush, the editor's messages below them, and the copied cell's row and column
// while the middle button is held.
namespace editor_text {

using At = ::At;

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

// The studio's status corner names the level below the seconds ("Level: " and the name, then
// " *" while it is unsaved), and its messages stand one line lower.
constexpr At levelLabel(int32_t g) {
    return {64, 2 * g};
}
constexpr At levelName(int32_t g) {
    return {64 + 7 * g, 2 * g};
}
constexpr At unsavedMark(int32_t nameLength, int32_t g) {
    return {64 + (7 + nameLength) * g, 2 * g};
}
// Below the level's name, the live proof's verdict ("Way: passable"), one pixel right as the
// messages below it are.
constexpr At wayStatus(int32_t g) {
    return {65, 3 * g};
}
// Below the verdict, where the pointer stands: "Column C, row R: " and the tile there, the
// level's own column as the verdicts count it; then the messages.
constexpr At cellPlace(int32_t g) {
    return {65, 4 * g};
}
constexpr At studioMessage(int32_t g) {
    return {65, 5 * g};
}
// While the middle button is held, "Copied" with the cell's row and own column, below the
// messages: the brush's tray covers the game's place for them.
constexpr At studioCopied(int32_t g) {
    return {65, 6 * g};
}
constexpr At studioCopiedRow(int32_t g) {
    return {65 + 7 * g, 6 * g};
}
constexpr At studioCopiedColumn(int32_t g) {
    return {65 + 9 * g, 6 * g};
}
// The studio's two lines at the top right, where it stands and what Tab and Enter do there:
// `length` glyphs ending four pixels short of the window's right edge.
constexpr At studioPlace(int32_t length, int32_t windowWidth, int32_t g) {
    return {windowWidth - 4 - length * g, 0};
}
constexpr At studioHint(int32_t length, int32_t windowWidth, int32_t g) {
    return {windowWidth - 4 - length * g, g};
}
// In the edit view the level's column numbers stand along the top of the cave, each in the
// middle of its column, just below the status corner's seven lines.
constexpr int32_t columnNumbers(int32_t g) {
    return 7 * g + 2;
}
// The name of the tile under the pointer stands one glyph above the pointer.
constexpr At tileNameAbove(int32_t mouseX, int32_t mouseY, int32_t g) {
    return {mouseX, mouseY - g};
}

constexpr At kCopied{0, 27};
constexpr At kCopiedRow{63, 27};
constexpr At kCopiedColumn{81, 27};

}  // namespace editor_text
