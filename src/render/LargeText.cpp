/*
 * Draws a font's text at a whole-number scale by blitting glyphs from an enlarged copy of the
 * font's picture. enlarge builds that copy once and caches it in sheet_. draw, width and height
 * all measure a glyph as glyphSize times scale, so the widths reported match how far draw moves
 * along. release frees the copy, and the next draw builds it again.
 */
#include "render/LargeText.h"

#include <cstring>

#include "render/Graphics.h"
#include "render/Surfaces.h"

// The cached sheet is reused; a failed build leaves sheet_ null, so the next draw tries again.
bool LargeText::enlarge(Graphics& graphics) {
    if (sheet_ != nullptr) {
        return true;
    }
    const Font& font = graphics.fonts[font_];
    if (font.surfaceIndex < 0 || font.surfaceIndex >= Graphics::kFontCapacity) {
        return false;
    }
    SDL_Surface* source = graphics.fontSurfaces[font.surfaceIndex];
    if (source == nullptr || scale_ < 1) {
        return false;
    }
    const SDL_PixelFormat* format = source->format;
    // The sheet has the source's pixel format, so each pixel is copied byte for byte.
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, source->w * scale_, source->h * scale_,
                                              format->BitsPerPixel, format->Rmask, format->Gmask,
                                              format->Bmask, format->Amask);
    if (sheet == nullptr) {
        return false;
    }
    SDL_LockSurface(source);
    SDL_LockSurface(sheet);
    const int bytes = format->BytesPerPixel;
    // Each sheet pixel takes the source pixel at its coordinates divided by scale: with scale 3,
    // sheet row 7, column 5 reads source row 2, column 1.
    for (int y = 0; y < sheet->h; ++y) {
        const Uint8* from =
            static_cast<const Uint8*>(source->pixels) + (y / scale_) * source->pitch;
        Uint8* to = static_cast<Uint8*>(sheet->pixels) + y * sheet->pitch;
        for (int x = 0; x < sheet->w; ++x) {
            std::memcpy(to + x * bytes, from + (x / scale_) * bytes, static_cast<size_t>(bytes));
        }
    }
    SDL_UnlockSurface(sheet);
    SDL_UnlockSurface(source);
    surfaces::copyTransparency(source, sheet);
    sheet_ = sheet;
    return true;
}

void LargeText::draw(Graphics& graphics, const std::string& text, int32_t x, int32_t y) {
    if (graphics.screen == nullptr || !enlarge(graphics)) {
        return;
    }
    const Font& font = graphics.fonts[font_];
    const int32_t size = font.glyphSize * scale_;
    int32_t left = x;
    for (const char letter : text) {
        // Both source coordinates are multiplied by scale because the sheet is scale times larger
        // than the font's picture.
        SDL_Rect from{static_cast<Sint16>(font.src.x * scale_),
                      static_cast<Sint16>(font.getCharIndex(letter) * scale_),
                      static_cast<Uint16>(size), static_cast<Uint16>(size)};
        SDL_Rect to{static_cast<Sint16>(left), static_cast<Sint16>(y), 0, 0};
        SDL_BlitSurface(sheet_, &from, graphics.screen, &to);
        left += size;
    }
}

int32_t LargeText::width(const Graphics& graphics, const std::string& text) const {
    return static_cast<int32_t>(text.size()) * graphics.fonts[font_].glyphSize * scale_;
}

int32_t LargeText::height(const Graphics& graphics) const {
    return graphics.fonts[font_].glyphSize * scale_;
}

void LargeText::release() {
    if (sheet_ != nullptr) {
        SDL_FreeSurface(sheet_);
        sheet_ = nullptr;
    }
}
