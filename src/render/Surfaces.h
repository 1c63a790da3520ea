#pragma once

#include <SDL.h>

#include <cstdint>

// The few things a desktop window and a web page's canvas do differently with pictures and
// pixels. Desktop SDL keys magenta out with a colour key and converts pictures to the screen's
// format; the browser's SDL ignores colour keys, so there magenta pixels are made fully
// transparent instead. DesktopSurfaces.cpp and WebSurfaces.cpp each define these for their
// platform; the build picks one.
namespace surfaces {

// The window's icon, magenta transparent: the desktop window's own icon, the page's icon in a
// browser. Called before the video mode is set, as SDL 1.2 requires.
void setIcon(SDL_Surface* icon);

// A copy of a loaded picture ready to be drawn on `screen`, with magenta transparent (`keyFlags`
// are the colour key flags where colour keys work). Null, with SDL's error set, when no copy can
// be made. The picture itself is left to the caller.
SDL_Surface* forScreen(SDL_Surface* picture, SDL_Surface* screen, Uint32 keyFlags);

// Makes `cut`, a piece copied pixel for pixel out of `sheet`, transparent where the sheet is,
// run-length encoded where that speeds up drawing.
void copyTransparency(const SDL_Surface* sheet, SDL_Surface* cut);

// Makes the picture see-through for the blits that follow: `alpha` 255 draws it opaque again,
// as it was, 0 not at all. Only for pictures made by forScreen with their colour key.
void setSeeThrough(SDL_Surface* picture, Uint8 alpha);

// Sets every pixel of a rectangle inside the surface to `pixel`, already in its format.
void fillRect(SDL_Surface* surface, int32_t x, int32_t y, int32_t w, int32_t h, Uint32 pixel);

}  // namespace surfaces
