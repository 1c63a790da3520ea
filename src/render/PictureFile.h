#pragma once

#include <SDL.h>

#include <cstdint>

// The largest picture that is decoded: a thousand times the game's largest (the 768 by 512
// welcome picture), and far beyond a 128 by 64 tile strip.
constexpr uint32_t kMaxPictureSide = 8192;           // pixels a side
constexpr uint32_t kMaxPicturePixels = 4096 * 4096;  // pixels in all

// Loads a PNG picture from wherever the game's data lies (see world/DataFolder.h), after looking
// at its header: a file that is no regular file (a FIFO, a
// device, a directory), no PNG picture, or a picture larger than the limits above is refused
// before anything is decoded. Returns null on failure, with the reason as SDL's error text
// ("data/images/tiles/square_0.png is 16000 by 16000 pixels, more than 8192 a side"); a file
// that can't be opened at all gives SDL_image's own error.
SDL_Surface* loadPicture(const char* fileName);
