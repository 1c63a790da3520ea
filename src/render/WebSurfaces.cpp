// Pictures and pixels on a web page's canvas, through Emscripten's SDL. Every surface there is
// a canvas of its own in RGBA byte order, and blits are canvas drawing: colour keys do nothing
// and SDL_DisplayFormat is missing, so magenta pixels are made fully transparent instead, and a
// pixel written into a surface's memory reaches its canvas only when the surface is unlocked.
#include <emscripten.h>

#include <cstddef>

#include "render/Surfaces.h"

namespace {

bool isMagenta(const Uint8* rgba) {
    return rgba[0] == 255 && rgba[1] == 0 && rgba[2] == 255;
}

// A copy of the picture in which magenta is fully transparent and every other pixel is kept.
SDL_Surface* keyedCopy(SDL_Surface* picture) {
    if (picture->format->BytesPerPixel != 4) {
        return nullptr;
    }
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, 32, 0x000000ff,
                                             0x0000ff00, 0x00ff0000, 0xff000000);
    if (copy == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(picture);
    SDL_LockSurface(copy);
    for (int y = 0; y < picture->h; ++y) {
        const Uint8* from =
            static_cast<const Uint8*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch;
        Uint8* to = static_cast<Uint8*>(copy->pixels) + static_cast<ptrdiff_t>(y) * copy->pitch;
        for (int x = 0; x < picture->w; ++x, from += 4, to += 4) {
            const bool clear = isMagenta(from);
            to[0] = clear ? 0 : from[0];
            to[1] = clear ? 0 : from[1];
            to[2] = clear ? 0 : from[2];
            to[3] = clear ? 0 : from[3];
        }
    }
    SDL_UnlockSurface(copy);
    SDL_UnlockSurface(picture);
    return copy;
}

}  // namespace

namespace surfaces {

void setIcon(SDL_Surface* icon) {
    // A page has no window icon of its own: the icon becomes the page's icon instead.
    SDL_Surface* keyed = keyedCopy(icon);
    if (keyed == nullptr) {
        return;
    }
    SDL_LockSurface(keyed);
    // clang-format off
    EM_ASM({
        var width = $1;
        var height = $2;
        var canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        var context = canvas.getContext('2d');
        var image = context.createImageData(width, height);
        image.data.set(HEAPU8.subarray($0, $0 + width * height * 4));
        context.putImageData(image, 0, 0);
        var link = document.querySelector('link[rel="icon"]');
        if (!link) {
            link = document.createElement('link');
            link.rel = 'icon';
            document.head.appendChild(link);
        }
        link.type = 'image/png';
        link.href = canvas.toDataURL('image/png');
    }, keyed->pixels, keyed->w, keyed->h);
    // clang-format on
    SDL_UnlockSurface(keyed);
    SDL_FreeSurface(keyed);
}

SDL_Surface* forScreen(SDL_Surface* picture, SDL_Surface* /*screen*/, Uint32 /*keyFlags*/) {
    return keyedCopy(picture);
}

void copyTransparency(const SDL_Surface* /*sheet*/, SDL_Surface* /*cut*/) {
    // The transparent pixels came along with the others: there is no key to copy.
}

void setSeeThrough(SDL_Surface* picture, Uint8 alpha) {
    // The canvas draws the picture with this opacity over what lies below.
    SDL_SetAlpha(picture, alpha == SDL_ALPHA_OPAQUE ? 0 : SDL_SRCALPHA, alpha);
}

void fillRect(SDL_Surface* surface, int32_t x, int32_t y, int32_t w, int32_t h, Uint32 pixel) {
    // Locking the screen copies all of its canvas into memory and back, milliseconds a frame:
    // the rectangle is filled on the canvas directly.
    SDL_Rect area;
    area.x = x;
    area.y = y;
    area.w = w;
    area.h = h;
    SDL_FillRect(surface, &area, pixel);
}

}  // namespace surfaces
