#pragma once

#include <cstdint>

#include "canvas/Colour.h"
#include "world/Rect.h"

class Tile;

// Which of the game's two fonts text is queued on: the plain one or its negative.
enum class TextFont { Plain, Negative };

// What the level editor draws with: boxes in a colour, text, the cells' outlines, tiles, and part
// of a picture from the sprite table. It names no type of the video library, so the editor needs
// none; the game's screen is one (render/GraphicsCanvas.h).
class Canvas {
public:
    // A colour in the screen's pixel format, mapped once for loops that fill many boxes in it.
    struct Pixel {
        uint32_t value = 0;

        bool operator==(Pixel other) const { return value == other.value; }
        bool operator!=(Pixel other) const { return value != other.value; }
    };

    virtual ~Canvas() = default;

    // The window's size, and whether debug drawing is on (the level's top row is left out then).
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    virtual bool debug() const = 0;

    virtual Pixel pixelOf(Colour colour) const = 0;

    // Fills the part of the rectangle that lies on the screen.
    virtual void fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Colour colour) = 0;
    virtual void fillBox(int32_t x, int32_t y, int32_t w, int32_t h, Pixel colour) = 0;

    // Queues text, or a number's decimal text, from (x, y) on one line; it is drawn with the
    // frame's text.
    virtual void print(TextFont font, const char* text, int32_t x, int32_t y) = 0;
    virtual void print(TextFont font, int32_t number, int32_t x, int32_t y) = 0;
    // The width (and height) of every glyph of both fonts.
    virtual int32_t glyphWidth() const = 0;

    // The level cell's green outline, and the same around the cell-sized square at (x, y).
    virtual void outlineCell(int32_t row, int32_t column) = 0;
    virtual void outlineCellAt(int32_t x, int32_t y) = 0;

    // The tile at its place, its animation stepped; or drawn (dx, dy) away from its place, which
    // it keeps; or so, see-through (`alpha` 255 opaque, 0 invisible) and not stepped.
    virtual void blit(Tile& tile) = 0;
    virtual void blitShifted(Tile& tile, int32_t dx, int32_t dy) = 0;
    virtual void blitSeeThrough(Tile& tile, int32_t dx, int32_t dy, uint8_t alpha) = 0;

    // The part `part` of the picture in sprite slot `slot`, its top-left corner at (x, y); a slot
    // without a picture draws nothing.
    virtual void blitSpritePart(int32_t slot, const Rect& part, int32_t x, int32_t y) = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
};
