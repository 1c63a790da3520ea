#pragma once

#include <string>

// Starting SDL's video, and the drivers the game won't play on unless the player names them.
namespace video {

// Empty when the game plays on `driver`, the video driver SDL chose; otherwise why it doesn't.
// With no display to open a window on, SDL falls back on drivers that stand in for one: classic
// SDL 1.2 on its text-art drivers (aalib, caca), which draw the game as letters in the terminal,
// and sdl12-compat on SDL2's offscreen driver, which shows nothing at all. A driver the player
// named in SDL_VIDEODRIVER (`requested`, null when unset; a comma-separated list on SDL2) is
// always taken. `display` is DISPLAY (null when unset), for the reason's words.
std::string standInProblem(const std::string& driver, const char* requested, const char* display);

// Starts SDL's video subsystem. Empty when it started; otherwise why not: SDL's error, or the
// reason standInProblem gives, in which case video is shut down again and nothing has been
// shown, neither a window nor anything in the terminal.
std::string start();

}  // namespace video
