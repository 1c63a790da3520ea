#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

class Graphics;

// Text in one of the game's fonts drawn `scale` times its size, each glyph pixel a square of
// scale by scale pixels: readable from across the room. The enlarged sheet is made at the first
// draw and kept until release().
class LargeText {
public:
    LargeText(int32_t font, int32_t scale) : font_(font), scale_(scale) {}
    LargeText(const LargeText&) = delete;
    LargeText& operator=(const LargeText&) = delete;
    ~LargeText() { release(); }

    // Draws `text` at once on the screen, its top-left corner at (x, y).
    void draw(Graphics& graphics, const std::string& text, int32_t x, int32_t y);

    // How wide `text` is drawn, in pixels.
    int32_t width(const Graphics& graphics, const std::string& text) const;
    // How tall a line is drawn.
    int32_t height(const Graphics& graphics) const;

    // Frees the enlarged sheet; the next draw makes it again.
    void release();

private:
    bool enlarge(Graphics& graphics);

    int32_t font_;
    int32_t scale_;
    SDL_Surface* sheet_ = nullptr;
};
