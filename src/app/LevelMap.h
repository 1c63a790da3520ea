// The level checker's map: the whole level as the game draws it, a cell's picture per 64
// pixels, with the way through that the pilot found drawn over it and the problem cells
// marked. Drawn without a window, written with the game's PNG writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Rect.h"

namespace level_check {

// A picture as plain pixels: rows from the top, three bytes (red, green, blue) a pixel.
struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<std::uint8_t> rgb;

    void fill(std::uint8_t r, std::uint8_t g, std::uint8_t b);
};

// Decodes a picture file the way the game loads its pictures, with SDL_image, which needs no
// window. Returns false and says why in `why` when it doesn't load.
bool loadImage(const std::string& path, Image& image, std::string& why);

// Copies the rectangle `source` of `from` to (x, y) of `to` as the game's drawing does: both
// clipped to their pictures (a source rectangle reaching off its picture's left or top edge
// moves its copy along) and the transparent magenta pixels left out.
void blit(const Image& from, Rect source, Image& to, int32_t x, int32_t y);

struct Report;

// The map of a checked level: its columns x tile size wide and its rows x tile size high.
Image drawMap(const Report& report);

// Draws the map and writes it as a PNG file. Returns false and says why in `error` when it
// can't be written.
bool writeMap(const Report& report, const std::string& path, std::string& error);

}  // namespace level_check
