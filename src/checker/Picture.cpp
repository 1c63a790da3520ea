#include "checker/Picture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "render/PictureFile.h"

namespace level_check {

namespace {

Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const int bytes = surface->format->BytesPerPixel;
    const std::uint8_t* p = row + x * bytes;
    switch (bytes) {
        case 1:
            return *p;
        case 2: {
            Uint16 v = 0;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case 3:
            return SDL_BYTEORDER == SDL_BIG_ENDIAN
                       ? (Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2])
                       : (p[0] | Uint32{p[1]} << 8 | Uint32{p[2]} << 16);
        default: {
            Uint32 v = 0;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
    }
}

}  // namespace

void Image::fill(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    rgb.resize(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = r;
        rgb[i + 1] = g;
        rgb[i + 2] = b;
    }
}

bool loadImage(const std::string& path, Image& image, std::string& why) {
    image = Image();
    SDL_Surface* surface = loadPicture(path.c_str());
    if (surface == nullptr) {
        why = SDL_GetError();
        return false;
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    image.width = surface->w;
    image.height = surface->h;
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* p = image.at(x, y);
            SDL_GetRGB(pixelAt(surface, x, y), surface->format, &p[0], &p[1], &p[2]);
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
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
