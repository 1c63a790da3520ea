/*
 * Cuts the glyphs of a font sheet, stacked as square cells down one column, into small separate
 * surfaces and hands them out by source rectangle. find cuts again whenever the sheet, the
 * column's left edge or the glyph size differs from the last cut, then maps the rectangle to its
 * glyph. cut fills the table, and clear frees it and forgets the key, so the next find cuts again.
 */
#include "render/GlyphCuts.h"

#include <cstring>

#include "render/Surfaces.h"

SDL_Surface* GlyphCuts::find(SDL_Surface* sheet, const Font& font, const Rect& src) {
    if (sheet == nullptr) {
        return nullptr;
    }
    // cut stores the key even when it refuses it, so a column or size that doesn't fit is not
    // re-cut on every call.
    if (sheet != sheet_ || font.src.x != left_ || font.glyphSize != size_) {
        cut(sheet, font.src.x, font.glyphSize);
    }
    const int32_t size = size_;
    // Only a whole, aligned cell in the cut column is served: with size 9, src.y 18 gives glyph 2,
    // while src.y 20 gives null.
    if (size <= 0 || src.x != left_ || src.w != size || src.h != size || src.y < 0 ||
        src.y % size != 0 || src.y / size >= Font::kGlyphCount) {
        return nullptr;
    }
    return cuts_[static_cast<size_t>(src.y / size)];
}

void GlyphCuts::cut(SDL_Surface* sheet, int32_t left, int32_t size) {
    clear();
    sheet_ = sheet;
    left_ = left;
    size_ = size;
    if (size <= 0 || left < 0 || left > sheet->w - size) {
        return;
    }
    const SDL_PixelFormat* f = sheet->format;
    const int bytes = f->BytesPerPixel;
    if (SDL_LockSurface(sheet) < 0) {
        return;
    }
    for (int32_t i = 0; i < Font::kGlyphCount; ++i) {
        const int64_t top = int64_t{i} * size;
        // Cells past the sheet's last whole cell stay null, and find returns null for them.
        if (top + size > sheet->h) {
            break;
        }
        SDL_Surface* glyph = SDL_CreateRGBSurface(SDL_SWSURFACE, size, size, f->BitsPerPixel,
                                                  f->Rmask, f->Gmask, f->Bmask, f->Amask);
        if (glyph == nullptr) {
            break;
        }
        if (f->palette != nullptr && glyph->format->palette != nullptr) {
            SDL_SetColors(glyph, f->palette->colors, 0, f->palette->ncolors);
        }
        // Written through a lock: where a surface's pixels live elsewhere (a browser's canvas),
        // the unlock is what puts them there.
        if (SDL_LockSurface(glyph) < 0) {
            SDL_FreeSurface(glyph);
            break;
        }
        for (int32_t row = 0; row < size; ++row) {
            const Uint8* from = static_cast<const Uint8*>(sheet->pixels) +
                                (top + row) * sheet->pitch + static_cast<int64_t>(left) * bytes;
            Uint8* to =
                static_cast<Uint8*>(glyph->pixels) + static_cast<int64_t>(row) * glyph->pitch;
            std::memcpy(to, from, static_cast<size_t>(size) * bytes);
        }
        SDL_UnlockSurface(glyph);
        surfaces::copyTransparency(sheet, glyph);
        cuts_[static_cast<size_t>(i)] = glyph;
    }
    SDL_UnlockSurface(sheet);
}

void GlyphCuts::clear() {
    for (SDL_Surface*& glyph : cuts_) {
        if (glyph != nullptr) {
            SDL_FreeSurface(glyph);
            glyph = nullptr;
        }
    }
    sheet_ = nullptr;
    left_ = 0;
    size_ = 0;
}
