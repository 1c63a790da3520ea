// Pictures as plain pixels, for the level checker's map: decoded the way the game loads its
// pictures, without a window, and copied the way the game draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Rect.h"

namespace level_check {

// Magenta, transparent in every picture of the game.
constexpr std::uint8_t kTransparent[3] = {255, 0, 255};

// A picture: rows from the top, three bytes (red, green, blue) a pixel.
struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<std::uint8_t> rgb;

    void fill(std::uint8_t r, std::uint8_t g, std::uint8_t b);

    // The pixel at (x, y), which must lie inside the picture.
    std::uint8_t* at(int32_t x, int32_t y) {
        return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
    }
    const std::uint8_t* at(int32_t x, int32_t y) const {
        return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
    }
};

// Whether a pixel is the transparent magenta.
inline bool isTransparent(const std::uint8_t* p) {
    return p[0] == kTransparent[0] && p[1] == kTransparent[1] && p[2] == kTransparent[2];
}

// Decodes a picture file the way the game loads its pictures (render's loadRgbPicture), which
// needs no window. Returns false and says why in `why` when it doesn't load.
bool loadImage(const std::string& path, Image& image, std::string& why);

// Copies the rectangle `source` of `from` to (x, y) of `to` as the game's drawing does: both
// clipped to their pictures (a source rectangle reaching off its picture's left or top edge
// moves its copy along) and the transparent magenta pixels left out.
void blit(const Image& from, Rect source, Image& to, int32_t x, int32_t y);

}  // namespace level_check
