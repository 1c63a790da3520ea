#pragma once

#include <cstdint>

#include "canvas/Colour.h"
#include "world/Rect.h"

class Graphics;
class Tile;

// Which of the game's two fonts text is queued on: the plain one or its negative.
enum class TextFont { Plain, Negative };

// What the level editor draws with, onto the graphics context's screen: boxes in a colour, text,
// the cells' outlines, tiles, and part of a picture from the sprite table. It names no type of
// the video library, so the editor needs none. A handle: it keeps only the graphics context,
// which must outlive it.
class Canvas {
public:
    // A colour in the screen's pixel format, mapped once for loops that fill many boxes in it.
    struct Pixel {
        uint32_t value = 0;

        bool operator==(Pixel other) const { return value == other.value; }
        bool operator!=(Pixel other) const { return value != other.value; }
    };

    explicit Canvas(Graphics& graphics) : graphics_(&graphics) {}

    // The window's size, and whether debug drawing is on (the level's top row is left out then).
    int32_t width() const;
    int32_t height() const;
    bool debug() const;

    Pixel pixelOf(Colour colour) const;

    // Fills the part of the rectangle that lies on the screen.
    void fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Colour colour);
    void fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Pixel colour);

    // Queues text, or a number's decimal text, from (x, y) on one line; it is drawn with the
    // frame's text.
    void print(TextFont font, const char* text, int32_t x, int32_t y);
    void print(TextFont font, int32_t number, int32_t x, int32_t y);
    // The width (and height) of every glyph of both fonts.
    int32_t glyphWidth() const;

    // The level cell's green outline, and the same around the cell-sized square at (x, y).
    void outlineCell(int32_t row, int32_t column);
    void outlineCellAt(int32_t x, int32_t y);

    // The tile at its place, its animation stepped; or drawn (dx, dy) away from its place, which
    // it keeps; or so, see-through (`alpha` 255 opaque, 0 invisible) and not stepped.
    void blit(Tile& tile);
    void blitShifted(Tile& tile, int32_t dx, int32_t dy);
    void blitSeeThrough(Tile& tile, int32_t dx, int32_t dy, uint8_t alpha);

    // The part `part` of the picture in sprite slot `slot`, its top-left corner at (x, y); a slot
    // without a picture draws nothing.
    void blitSpritePart(int32_t slot, const Rect& part, int32_t x, int32_t y);

private:
    Graphics* graphics_;
};
