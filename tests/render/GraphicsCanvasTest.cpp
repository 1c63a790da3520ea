// The editor's canvas on the screen surface under the dummy video driver: colours in the
// screen's format, text on the font it names, a part of a sprite-table picture, and tiles and
// outlines drawn as the graphics context draws them.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ReleasingGraphics.h"
#include "ScreenChecks.h"
#include "Surfaces.h"
#include "render/GraphicsCanvas.h"
#include "world/Tile.h"

namespace {

class GraphicsCanvasTest : public testing::Test {
protected:
    void SetUp() override {
        g.debug = false;
        fillBlack(g.screen);
    }

    Uint32 rgb(Uint8 r, Uint8 gr, Uint8 b) { return rgbOf(g.screen, r, gr, b); }

    ReleasingGraphics g{768, 512, 64};
    GraphicsCanvas canvas{g};
};

// A tile at (256, 128) showing the whole of a 64-pixel picture in slot 0 of the tiles.
Tile canvasTestTile() {
    Tile tile(256, 128, 64, SQUARE_0);
    tile.addSprite(AnimatedSprite(0, 0, 64, 64, 10), 0, 0);
    tile.blocks[0].src = Rect{0, 0, 64, 64};
    return tile;
}

}  // namespace

// Each box shows its colour, red, green and blue in their places of the screen's format, on
// exactly its part of the screen; the colour mapped once fills the same.
TEST_F(GraphicsCanvasTest, BoxesShowTheirColourOnTheirPartOfTheScreenAlone) {
    struct Case {
        Rect box;
        Colour colour;
        int lit;  // pixels of the box on the screen
    };
    const Case cases[] = {
        {{10, 20, 30, 5}, {255, 0, 0}, 150},
        {{100, 100, 1, 1}, {0, 255, 0}, 1},
        {{700, 500, 10, 4}, {0, 0, 255}, 40},
        {{-5, -5, 10, 10}, {20, 18, 43}, 25},         // reaching over the top-left corner
        {{760, 508, 100, 100}, {122, 104, 214}, 32},  // beyond the bottom-right corner
        {{768, 0, 10, 10}, {255, 255, 255}, 0},       // wholly beside the screen
        {{50, 50, 0, 10}, {255, 255, 255}, 0},        // without width
    };
    ASSERT_EQ(canvas.width(), 768);
    ASSERT_EQ(canvas.height(), 512);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.x << ", " << c.box.y);
        const Uint32 expected = rgb(c.colour.red, c.colour.green, c.colour.blue);
        for (const bool mappedOnce : {false, true}) {
            fillBlack(g.screen);
            if (mappedOnce) {
                const Canvas::Pixel pixel = canvas.pixelOf(c.colour);
                EXPECT_EQ(pixel.value, expected);
                canvas.fillBox(c.box.x, c.box.y, c.box.w, c.box.h, pixel);
            } else {
                canvas.fillBox(c.box.x, c.box.y, c.box.w, c.box.h, c.colour);
            }
            int lit = 0;
            forEachLitPixel(g.screen, [&](int x, int y) {
                ++lit;
                EXPECT_TRUE(x >= c.box.x && x < c.box.x + c.box.w && y >= c.box.y &&
                            y < c.box.y + c.box.h)
                    << x << ", " << y;
                EXPECT_EQ(pixelAt(g.screen, x, y), expected);
            });
            EXPECT_EQ(lit, c.lit);
        }
    }
    EXPECT_NE(canvas.pixelOf(Colour{255, 0, 0}), canvas.pixelOf(Colour{0, 0, 255}));
}

// Text and numbers wait on the font they name until the frame's text is drawn: the plain font's
// glyphs where the plain font was asked for, the negative's where it was.
TEST_F(GraphicsCanvasTest, TextShowsInTheFontItNames) {
    const Picture plain("fonts/kestrine_9");
    const Picture negative("fonts/kestrine_9_negative");
    ASSERT_TRUE(plain.loaded() && negative.loaded());
    ASSERT_EQ(canvas.glyphWidth(), 9);
    canvas.print(TextFont::Plain, "Brush:", 20, 30);
    canvas.print(TextFont::Negative, "Brush:", 20, 60);
    canvas.print(TextFont::Plain, -407, 300, 30);
    canvas.print(TextFont::Negative, 2024, 300, 60);
    // Nothing shows before the frame's text is drawn.
    EXPECT_EQ(countLitPixels(g.screen), 0);
    g.blitText();
    const Shot shot = shotOf(g.screen);
    EXPECT_TRUE(showsText(shot, plain, "Brush:", 20, 30));
    EXPECT_TRUE(showsText(shot, negative, "Brush:", 20, 60));
    EXPECT_TRUE(showsText(shot, plain, "-407", 300, 30));
    EXPECT_TRUE(showsText(shot, negative, "2024", 300, 60));
    EXPECT_FALSE(showsText(shot, negative, "Brush:", 20, 30));
    EXPECT_FALSE(showsText(shot, plain, "Brush:", 20, 60));
}

// A part of a sprite-table picture lands with its top-left corner at the place asked, and only
// that part; a slot without a picture, or outside the table, draws nothing.
TEST_F(GraphicsCanvasTest, APartOfASpritePictureLandsAtItsPlace) {
    // Four 32-pixel squares side by side, each of its own colour.
    const Uint32 squares[] = {rgb(200, 0, 0), rgb(0, 200, 0), rgb(0, 0, 200), rgb(200, 200, 0)};
    g.spriteSurfaces[2] = paintedImage(128, 32, [&](int x, int) { return squares[x / 32]; });
    g.spriteCount = 3;
    canvas.blitSpritePart(2, Rect{64, 0, 32, 32}, 100, 50);
    EXPECT_EQ(countLitPixels(g.screen), 32 * 32);
    const std::pair<int, int> corners[] = {{100, 50}, {131, 50}, {100, 81}, {131, 81}};
    for (const auto& [x, y] : corners) {
        EXPECT_EQ(pixelAt(g.screen, x, y), squares[2]) << x << ", " << y;
    }
    fillBlack(g.screen);
    for (const int32_t slot : {-1, 0, 1, 16, 1000}) {
        canvas.blitSpritePart(slot, Rect{0, 0, 32, 32}, 100, 50);
        EXPECT_EQ(countLitPixels(g.screen), 0) << "slot " << slot;
    }
}

// The tiles' drawing and the cells' outlines land exactly as the graphics context's own: a
// tile from the tiles' table, outlined in the tiles' blue (the entities' table holds another
// picture in the same slot, so that an entity's drawing would show).
TEST_F(GraphicsCanvasTest, TilesAndOutlinesLandAsTheGraphicsContextDrawsThem) {
    g.tileSurfaces[0] = solidImage(64, 64, 90, 90, 90);
    g.tileCount = 1;
    g.entitySurfaces[0] = solidImage(64, 64, 200, 40, 40);
    g.entityCount = 1;
    g.outlines = true;
    struct Case {
        const char* name;
        std::function<void(Tile&)> throughCanvas;
        std::function<void(Tile&)> direct;
    };
    const std::vector<Case> cases = {
        {"in place", [&](Tile& t) { canvas.blit(t); }, [&](Tile& t) { g.blit(&t); }},
        {"shifted", [&](Tile& t) { canvas.blitShifted(t, -100, 70); },
         [&](Tile& t) { g.blitShifted(&t, -100, 70); }},
        {"see-through", [&](Tile& t) { canvas.blitSeeThrough(t, 30, -40, 120); },
         [&](Tile& t) { g.blitSeeThrough(&t, 30, -40, 120); }},
        {"cell outline", [&](Tile&) { canvas.outlineCell(3, 5); },
         [&](Tile&) { g.outlineCell(3, 5); }},
        {"outline at", [&](Tile&) { canvas.outlineCellAt(37, 211); },
         [&](Tile&) { g.outlineCellAt(37, 211); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A grey ground, so that a see-through tile mixes with something.
        SDL_FillRect(g.screen, nullptr, rgb(30, 60, 90));
        Tile direct = canvasTestTile();
        c.direct(direct);
        const Shot expected = shotOf(g.screen);
        SDL_FillRect(g.screen, nullptr, rgb(30, 60, 90));
        Tile drawn = canvasTestTile();
        c.throughCanvas(drawn);
        const Shot shot = shotOf(g.screen);
        int changed = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i) {
            changed += shot.pixels[i] != rgb(30, 60, 90) ? 1 : 0;
        }
        EXPECT_GT(changed, 0) << "nothing drawn";
        EXPECT_TRUE(shot.pixels == expected.pixels);
        EXPECT_EQ(drawn.box, direct.box);
    }
    // The see-through tile leaves its picture opaque for the next drawing.
    Tile tile = canvasTestTile();
    canvas.blit(tile);
    EXPECT_EQ(pixelAt(g.screen, 280, 150), rgb(90, 90, 90));
}

TEST_F(GraphicsCanvasTest, TheDebugSwitchIsTheContexts) {
    for (const bool on : {true, false}) {
        g.debug = on;
        EXPECT_EQ(canvas.debug(), on);
    }
}
