// Pictures and pixels on a desktop window: SDL's colour key hides magenta, pictures are
// converted to the screen's format once, and pixels are written straight into the surface.
#include "render/Surfaces.h"

#include <cstddef>

namespace {

// The transparent colour, full red and blue with no green. It is mapped into each surface's own
// pixel format where it is used.
constexpr Uint8 kTransparentRed = 255;
constexpr Uint8 kTransparentGreen = 0;
constexpr Uint8 kTransparentBlue = 255;

}  // namespace

namespace surfaces {

void setIcon(SDL_Surface* icon) {
    // The icon is not converted for the screen, so its key is mapped through the icon's own
    // format.
    SDL_SetColorKey(icon, SDL_SRCCOLORKEY,
                    SDL_MapRGB(icon->format, kTransparentRed, kTransparentGreen, kTransparentBlue));
    SDL_WM_SetIcon(icon, nullptr);
}

SDL_Surface* forScreen(SDL_Surface* picture, SDL_Surface* screen, Uint32 keyFlags) {
    // SDL_DisplayFormat returns a new surface that the caller must free, or null on failure. When
    // it is null, no key is set and null is returned.
    SDL_Surface* converted = SDL_DisplayFormat(picture);
    if (converted != nullptr) {
        SDL_SetColorKey(
            converted, keyFlags,
            SDL_MapRGB(screen->format, kTransparentRed, kTransparentGreen, kTransparentBlue));
    }
    return converted;
}

void copyTransparency(const SDL_Surface* sheet, SDL_Surface* cut) {
    // Only a keyed sheet passes its key on. The key value is copied without remapping, which
    // assumes the cut shares the sheet's pixel format.
    if ((sheet->flags & SDL_SRCCOLORKEY) != 0) {
        SDL_SetColorKey(cut, SDL_SRCCOLORKEY | SDL_RLEACCEL, sheet->format->colorkey);
    }
}

void setSeeThrough(SDL_Surface* picture, Uint8 alpha) {
    // Any alpha below opaque turns on per-surface blending at that strength.
    if (alpha != SDL_ALPHA_OPAQUE) {
        SDL_SetAlpha(picture, SDL_SRCALPHA, alpha);
        return;
    }
    // Opaque turns blending off entirely instead of blending at full strength.
    SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
    // Switching the alpha on undid the run-length encoding that speeds up keyed pictures.
    if ((picture->flags & SDL_SRCCOLORKEY) != 0) {
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY | SDL_RLEACCEL, picture->format->colorkey);
    }
}

void fillRect(SDL_Surface* surface, int32_t x, int32_t y, int32_t w, int32_t h, Uint32 pixel) {
    // A surface that needs locking but can't be locked is left unchanged.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0) {
        return;
    }
    const int bytesPerPixel = surface->format->BytesPerPixel;
    for (int32_t row = y; row < y + h; ++row) {
        // Each row's address is rebuilt from pitch, which can exceed width times bytes per pixel.
        // Nothing is clipped here, so callers pass a rectangle inside the surface.
        Uint8* address = static_cast<Uint8*>(surface->pixels) +
                         static_cast<ptrdiff_t>(row) * surface->pitch +
                         static_cast<ptrdiff_t>(x) * bytesPerPixel;
        for (int32_t i = 0; i < w; ++i, address += bytesPerPixel) {
            switch (bytesPerPixel) {
                case 1:
                    *address = static_cast<Uint8>(pixel);
                    break;
                case 2:
                    *reinterpret_cast<Uint16*>(address) = static_cast<Uint16>(pixel);
                    break;
                case 3:
                    // Least significant byte first, whatever the machine's byte order.
                    address[0] = static_cast<Uint8>(pixel);
                    address[1] = static_cast<Uint8>(pixel >> 8);
                    address[2] = static_cast<Uint8>(pixel >> 16);
                    break;
                case 4:
                    *reinterpret_cast<Uint32*>(address) = pixel;
                    break;
                // Any other pixel size leaves memory untouched.
                default:
                    break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
}

}  // namespace surfaces
