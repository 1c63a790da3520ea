/*
 * Turns decoded picture files into plain `Image` pixels and copies rectangles between them.
 * `loadImage` takes the pixels that render's `loadRgbPicture` decodes. `blit` narrows its
 * coordinates the way the game's rectangles are, clips the source against both pictures, then
 * copies pixel by pixel, skipping magenta.
 */
#include "checker/Picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "render/PictureFile.h"

namespace level_check {

void Image::fill(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    rgb.resize(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = r;
        rgb[i + 1] = g;
        rgb[i + 2] = b;
    }
}

bool loadImage(const std::string& path, Image& image, std::string& why) {
    // Cleared first, so a failed load leaves an empty picture, not the one the caller passed in.
    image = Image();
    RgbPicture picture;
    if (!loadRgbPicture(path.c_str(), picture, why)) {
        return false;
    }
    image.width = picture.width;
    image.height = picture.height;
    image.rgb = std::move(picture.rgb);
    return true;
}

void blit(const Image& from, Rect source, Image& to, int32_t x, int32_t y) {
    // The game draws with 16-bit rectangles.
    int32_t sx = narrowPosition(source.x);
    int32_t sy = narrowPosition(source.y);
    int32_t w = narrowSize(source.w);
    int32_t h = narrowSize(source.h);
    x = narrowPosition(x);
    y = narrowPosition(y);
    // A source starting left of its picture moves its copy along: with sx at -3, three columns are
    // dropped and the copy lands three pixels further right, so every remaining pixel keeps its
    // place.
    if (sx < 0) {
        w += sx;
        x -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        y -= sy;
        sy = 0;
    }
    w = std::min(w, from.width - sx);
    h = std::min(h, from.height - sy);
    for (int32_t j = std::max(0, -y); j < h && y + j < to.height; ++j) {
        for (int32_t i = std::max(0, -x); i < w && x + i < to.width; ++i) {
            const std::uint8_t* p = from.at(sx + i, sy + j);
            if (isTransparent(p)) {
                continue;
            }
            std::memcpy(to.at(x + i, y + j), p, 3);
        }
    }
}

}  // namespace level_check
