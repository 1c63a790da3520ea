/*
 * Adapts the graphics context to the canvas interface by passing each call straight to Graphics.
 * Colours become pixels in the screen's format, and a font choice becomes the context's first or
 * second font.
 */
#include "render/GraphicsCanvas.h"

#include "render/Graphics.h"
#include "world/Sprite.h"
#include "world/Tile.h"

namespace {

// The graphics context loads the plain font first and its negative second.
Font& fontOf(Graphics& graphics, TextFont font) {
    // Any font other than Plain picks the second.
    return graphics.fonts[font == TextFont::Plain ? 0 : 1];
}

}  // namespace

int32_t GraphicsCanvas::width() const {
    return graphics_->width;
}

int32_t GraphicsCanvas::height() const {
    return graphics_->height;
}

bool GraphicsCanvas::debug() const {
    return graphics_->debug;
}

GraphicsCanvas::Pixel GraphicsCanvas::pixelOf(Colour colour) const {
    return Pixel{graphics_->mapColor(colour.red, colour.green, colour.blue)};
}

void GraphicsCanvas::fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Colour colour) {
    fillBox(x, y, w, h, pixelOf(colour));
}

void GraphicsCanvas::fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Pixel colour) {
    graphics_->fillBox(x, y, w, h, colour.value);
}

void GraphicsCanvas::print(TextFont font, const char* text, int32_t x, int32_t y) {
    fontOf(*graphics_, font).print(text, x, y);
}

void GraphicsCanvas::print(TextFont font, int32_t number, int32_t x, int32_t y) {
    fontOf(*graphics_, font).print(number, x, y);
}

int32_t GraphicsCanvas::glyphWidth() const {
    // Read from font 0's destination width, whichever font is printed.
    return graphics_->fonts[0].dst.w;
}

void GraphicsCanvas::outlineCell(int32_t row, int32_t column) {
    graphics_->outlineCell(row, column);
}

void GraphicsCanvas::outlineCellAt(int32_t x, int32_t y) {
    graphics_->outlineCellAt(x, y);
}

void GraphicsCanvas::blit(Tile& tile) {
    graphics_->blit(&tile);
}

void GraphicsCanvas::blitShifted(Tile& tile, int32_t dx, int32_t dy) {
    graphics_->blitShifted(&tile, dx, dy);
}

void GraphicsCanvas::blitSeeThrough(Tile& tile, int32_t dx, int32_t dy, uint8_t alpha) {
    graphics_->blitSeeThrough(&tile, dx, dy, alpha);
}

// A slot outside the sprite table is passed on as no picture. A temporary sprite carries the part
// and a destination of the same size at (x, y), and is dropped once drawn.
void GraphicsCanvas::blitSpritePart(int32_t slot, const Rect& part, int32_t x, int32_t y) {
    SDL_Surface* picture =
        slot >= 0 && slot < Graphics::kSpriteCapacity ? graphics_->spriteSurfaces[slot] : nullptr;
    Sprite sprite(part.x, part.y, part.w, part.h, x, y, part.w, part.h);
    graphics_->blitSprite(&sprite, picture);
}
