#pragma once

#include "canvas/Canvas.h"

class Graphics;

// The canvas on the graphics context's screen: the colours mapped to the screen's format, the
// text queued on the context's fonts, the tiles and pictures drawn as the context draws them. A
// handle: it keeps only the graphics context, which must outlive it.
class GraphicsCanvas final : public Canvas {
public:
    explicit GraphicsCanvas(Graphics& graphics) : graphics_(&graphics) {}


    int32_t width() const override;
    int32_t height() const override;
    bool debug() const override;
    Pixel pixelOf(Colour colour) const override;
    void fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Colour colour) override;
    void fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Pixel colour) override;
    void print(TextFont font, const char* text, int32_t x, int32_t y) override;
    void print(TextFont font, int32_t number, int32_t x, int32_t y) override;
    int32_t glyphWidth() const override;
    void outlineCell(int32_t row, int32_t column) override;
    void outlineCellAt(int32_t x, int32_t y) override;
    void blit(Tile& tile) override;
    void blitShifted(Tile& tile, int32_t dx, int32_t dy) override;
    void blitSeeThrough(Tile& tile, int32_t dx, int32_t dy, uint8_t alpha) override;
    void blitSpritePart(int32_t slot, const Rect& part, int32_t x, int32_t y) override;

private:
    Graphics* graphics_;
};
