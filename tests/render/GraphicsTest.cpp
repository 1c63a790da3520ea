/*
 * Checks the graphics context under the dummy video driver: the window and its two fonts, the
 * numbering of registered pictures into table slots, and what is printed when a picture is
 * refused. It also covers the checks made on a picture file before decoding, the SDL renderer the
 * context asks for, release, the Font type's layout and copying, start-up failures that end the
 * process, and switching to full screen. Most tests build a ReleasingGraphics, several after
 * moving into a temporary content tree with ScopedWorkingDir, and read what the context printed
 * from captured standard output or error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BlankPng.h"
#include "CapturedOutput.h"
#include "InstalledData.h"
#include "ReleasingGraphics.h"
#include "ScopedVariable.h"
#include "TestDirs.h"
#include "UnblockingFifo.h"
#include "render/Graphics.h"

namespace {

namespace fs = std::filesystem;

// Maps pure magenta into the given surface's pixel format, so it can be compared with the colour
// key a converted picture carries.
Uint32 magentaOn(const SDL_Surface* surface) {
    return SDL_MapRGB(surface->format, 255, 0, 255);
}

// A content tree holding only the two font sheets, optionally a sprite picture.
void copyFonts(const TempDir& dir) {
    dir.copyIn("data/images/fonts/kestrine_9.png", "data/images/fonts/kestrine_9.png");
    dir.copyIn("data/images/fonts/kestrine_9_negative.png",
               "data/images/fonts/kestrine_9_negative.png");
}

}  // namespace

TEST(Graphics, ConstructionOpensTheWindowAndLoadsBothFonts) {
    ReleasingGraphics g(768, 512, 64);
    ASSERT_NE(g.screen, nullptr);
    EXPECT_EQ(g.screen->w, 768);
    EXPECT_EQ(g.screen->h, 512);
    EXPECT_EQ(g.screen->format->BitsPerPixel, 32);
    // Cells are 64 pixels, so 768 / 64 gives 12 columns and 512 / 64 gives 8 rows.
    EXPECT_EQ(g.columns, 12);
    EXPECT_EQ(g.rows, 8);
    // Both font sheets fill the first two font slots, and no picture table holds anything yet.
    EXPECT_EQ(g.fontCount, 2);
    EXPECT_EQ(g.fontsUsed, 2);
    EXPECT_EQ(g.entityCount + g.spriteCount + g.tileCount, 0);
    EXPECT_EQ(g.fonts[0].surfaceIndex, 0);
    EXPECT_EQ(g.fonts[1].surfaceIndex, 1);
    ASSERT_NE(g.fontSurfaces[0], nullptr);
    ASSERT_NE(g.fontSurfaces[1], nullptr);
    EXPECT_EQ(g.fontSurfaces[0]->w, 9);
    // A font sheet is one column of 9-pixel glyphs, 855 = 95 × 9 pixels high.
    EXPECT_EQ(g.fontSurfaces[0]->h, 855);
    EXPECT_TRUE(g.debug);
    EXPECT_FALSE(g.outlines);
    EXPECT_EQ(g.lineThickness, 1);

    const Font& f = g.fonts[0];
    EXPECT_EQ(f.glyphSize, 9);
    EXPECT_EQ(f.dst.w, 9);
    EXPECT_EQ(f.src, (Rect{0, 0, 9, 855}));
    // Glyph tops step by the glyph size: glyph 1 starts at 9 and glyph 94 at 94 × 9 = 846.
    EXPECT_EQ(f.glyphTops[0], 0);
    EXPECT_EQ(f.glyphTops[1], 9);
    EXPECT_EQ(f.glyphTops[94], 846);
    // No glyph is queued for drawing after construction.
    EXPECT_TRUE(f.glyphs.empty());

    char caption[64] = {};
    char* title = nullptr;
    char* icon = nullptr;
    // The window title and the icon title are joined with a bar so that both are checked in one
    // comparison.
    SDL_WM_GetCaption(&title, &icon);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(icon, nullptr);
    std::snprintf(caption, sizeof caption, "%s|%s", title, icon);
    EXPECT_STREQ(caption, "Zephlark!|=3");
}

TEST(Graphics, CellCountsRoundDown) {
    // Partial cells are dropped: 800 / 64 = 12.5 gives 12 columns, and 500 / 64 ≈ 7.8 gives 7
    // rows.
    ReleasingGraphics g(800, 500, 64);
    EXPECT_EQ(g.columns, 12);
    EXPECT_EQ(g.rows, 7);
}

TEST(Graphics, RegisteredImagesGetSlotsInOrderWithMagentaTransparent) {
    TempDir dir;
    copyFonts(dir);
    // A font sheet is copied into the sprite folder, so registering "sheet" finds a real PNG
    // picture.
    dir.copyIn(fs::current_path() / "data/images/fonts/kestrine_9.png",
               "data/images/sprites/sheet.png");
    ScopedWorkingDir inside(dir.path());

    ReleasingGraphics g(768, 512, 64);
    Sprite first;
    Sprite second;
    // Starting from -7 shows that registration writes the slot number rather than leaving the old
    // value.
    first.surfaceIndex = -7;
    second.surfaceIndex = -7;
    g.registerSprite(&first, "sheet");
    // The same name registered twice still takes a new slot, numbered in the order of
    // registration.
    g.registerSprite(&second, "sheet");
    EXPECT_EQ(first.surfaceIndex, 0);
    EXPECT_EQ(second.surfaceIndex, 1);
    EXPECT_EQ(g.spriteCount, 2);
    ASSERT_NE(g.spriteSurfaces[1], nullptr);
    const SDL_Surface* image = g.spriteSurfaces[1];
    // A loaded picture is converted to the screen's depth and carries magenta, in the screen's
    // format, as its colour key.
    EXPECT_EQ(image->format->BitsPerPixel, g.screen->format->BitsPerPixel);
    EXPECT_TRUE(image->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(image->format->colorkey, magentaOn(g.screen));
    // No picture is left in loading once registration returns.
    EXPECT_EQ(g.loading, nullptr);
}

TEST(Graphics, FullTableLoadsNothingPrintsNothingAndLeavesTheSlot) {
    ReleasingGraphics g(768, 512, 64);
    // With a count of 16, 17 or -1, registration prints nothing and leaves both the sprite's slot
    // number and the count as they were.
    for (int32_t counter : {16, 17, -1}) {
        SCOPED_TRACE(counter);
        g.spriteCount = counter;
        Sprite s;
        s.surfaceIndex = 5;
        captureStdout();
        g.registerSprite(&s, "welcomeScreen");
        EXPECT_EQ(capturedStdout(), "");
        EXPECT_EQ(s.surfaceIndex, 5);
        EXPECT_EQ(g.spriteCount, counter);
    }
    g.spriteCount = 0;

    // With four fonts already counted, a further font is refused in the same way, and font slots 2
    // and 3 stay empty.
    g.fontCount = 4;
    Font extra(0, 0, 9, 855, 0, 0);
    extra.surfaceIndex = 3;
    captureStdout();
    g.registerFont(&extra, "kestrine_9");
    EXPECT_EQ(capturedStdout(), "");
    EXPECT_EQ(extra.surfaceIndex, 3);
    EXPECT_EQ(g.fontCount, 4);
    EXPECT_EQ(g.fontSurfaces[2], nullptr);
    EXPECT_EQ(g.fontSurfaces[3], nullptr);
}

// A mode that keeps standard output for something else has the failures said on standard error.
TEST(Graphics, MissingImageIsSaidOnTheStreamTheGameChose) {
    // The extra argument names the stream that failures go to, here standard error.
    ReleasingGraphics g(768, 512, 64, stderr);
    Sprite missing;
    captureStdout();
    testing::internal::CaptureStderr();
    g.registerSprite(&missing, "no_such_picture");
    // Flushed so that the message is in the capture before the capture is read.
    std::fflush(stderr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(capturedStdout(), "");
    EXPECT_EQ(err, "Unable to load bitmap: " + std::string(SDL_GetError()) + "\n");
    EXPECT_NE(err.find("data/images/sprites/no_such_picture.png"), std::string::npos) << err;
    // The failed picture still took slot 0.
    EXPECT_EQ(g.spriteCount, 1);
}

TEST(Graphics, MissingImageIsReportedAndKeepsItsEmptySlot) {
    ReleasingGraphics g(768, 512, 64);
    Sprite missing;
    missing.surfaceIndex = 9;
    captureStdout();
    g.registerSprite(&missing, "no_such_picture");
    const std::string out = capturedStdout();
    EXPECT_EQ(out, "Unable to load bitmap: " + std::string(SDL_GetError()) + "\n");
    EXPECT_NE(out.find("data/images/sprites/no_such_picture.png"), std::string::npos) << out;
    // A failed load still assigns the next slot, 0, in place of the 9, and that slot stays empty.
    EXPECT_EQ(missing.surfaceIndex, 0);
    EXPECT_EQ(g.spriteCount, 1);
    EXPECT_EQ(g.spriteSurfaces[0], nullptr);
    EXPECT_EQ(g.loading, nullptr);

    // The numbering goes on after the failure.
    Sprite next;
    captureStdout();
    g.registerSprite(&next, "another_missing_one");
    // The second failure's message is read and set aside, since only its numbering matters here.
    capturedStdout();
    EXPECT_EQ(next.surfaceIndex, 1);
    EXPECT_EQ(g.spriteCount, 2);
}

// On installed data the pictures are loaded from the installed folder, from any working folder;
// a picture missing there is still named as the game names it, data/images/....
TEST(Graphics, PicturesComeFromTheInstalledDataAndKeepTheirDataNames) {
    TempDir elsewhere;
    fs::create_directories(elsewhere.path() / "installed");
    fs::copy(fs::current_path() / "data/images", elsewhere.path() / "installed/images",
             fs::copy_options::recursive);
    fs::create_directories(elsewhere.path() / "start");
    const InstalledGame installed(elsewhere.path() / "installed");
    const ScopedWorkingDir inside(elsewhere.path() / "start");

    captureStdout();
    ReleasingGraphics g(768, 512, 64);
    Sprite paper;
    g.registerSprite(&paper, "paper");
    EXPECT_EQ(capturedStdout(), "") << "the fonts, the icon and the background all load";
    ASSERT_NE(g.spriteSurfaces[0], nullptr);
    EXPECT_EQ(g.spriteSurfaces[0]->w, 768);
    ASSERT_NE(g.fontSurfaces[0], nullptr);

    Sprite missing;
    captureStdout();
    g.registerSprite(&missing, "no_such_picture");
    const std::string out = capturedStdout();
    EXPECT_EQ(out.rfind("Unable to load bitmap: ", 0), 0u) << out;
    // The reported path keeps the data/images/ form and never shows the installed folder's real
    // location.
    EXPECT_NE(out.find(" data/images/sprites/no_such_picture.png"), std::string::npos) << out;
    EXPECT_EQ(out.find(elsewhere.path().string()), std::string::npos) << out;
}

TEST(Graphics, UnreadableImageIsReportedNotConverted) {
    TempDir dir;
    copyFonts(dir);
    fs::create_directories(dir.path() / "data/images/sprites");
    // A file under the expected name whose content no decoder can use: it is refused with the load
    // message, and its slot stays empty.
    std::FILE* junk = std::fopen((dir.path() / "data/images/sprites/junk.png").c_str(), "wb");
    ASSERT_NE(junk, nullptr);
    std::fputs("\x89PNG\r\n\x1a\n but then nothing a decoder could use", junk);
    std::fclose(junk);
    ScopedWorkingDir inside(dir.path());

    ReleasingGraphics g(768, 512, 64);
    Sprite s;
    captureStdout();
    g.registerSprite(&s, "junk");
    const std::string out = capturedStdout();
    EXPECT_EQ(out.rfind("Unable to load bitmap: ", 0), 0u) << out;
    EXPECT_EQ(s.surfaceIndex, 0);
    EXPECT_EQ(g.spriteSurfaces[0], nullptr);
}

// A picture's header is read before anything is decoded: pictures larger than 8,192 pixels a
// side or 16,777,216 pixels in all, files that are no PNG pictures and files that are no regular
// files are refused with the reason, and their slot stays empty.
TEST(Graphics, PicturesAreCheckedBeforeTheyAreDecoded) {
    TempDir dir;
    copyFonts(dir);
    const fs::path sprites = dir.path() / "data/images/sprites";
    fs::create_directories(sprites);
    // Each case gives a blank picture's size and the text that must follow its path in the
    // refusal; an empty reason means the picture loads.
    const struct {
        const char* name;
        png_uint_32 width;
        png_uint_32 height;
        const char* reason;  // empty when the picture loads
    } pictures[] = {
        {"widest", 8192, 1, ""},
        {"too_wide", 8193, 1, " is 8193 by 1 pixels, more than 8192 a side"},
        {"too_high", 1, 8193, " is 1 by 8193 pixels, more than 8192 a side"},
        {"too_many", 4097, 4096, " is 4097 by 4096 pixels, more than 16777216 in all"},
    };
    // 8192 × 1 sits exactly on the side limit and loads; 4097 × 4096 = 16,781,312 pixels passes
    // the side limit but exceeds 16,777,216.
    for (const auto& p : pictures) {
        ASSERT_TRUE(writeBlankPng((sprites / (std::string(p.name) + ".png")).string(), p.width,
                                  p.height, 1));
    }
    // A file named as a PNG whose content is another kind of picture, refused on its header.
    dir.write("data/images/sprites/bitmap.png", "BM and a picture of another kind");
    // A named pipe under a picture's name, which must be refused as not being a regular file.
    UnblockingFifo fifo(sprites / "fifo.png");
    ScopedWorkingDir inside(dir.path());

    ReleasingGraphics g(768, 512, 64);
    auto check = [&g](const std::string& name, const std::string& reason) {
        SCOPED_TRACE(name);
        Sprite s;
        captureStdout();
        g.registerSprite(&s, name.c_str());
        const std::string out = capturedStdout();
        // The slot is read through the index that registration assigned, whether or not the load
        // succeeded.
        const SDL_Surface* loaded = g.spriteSurfaces[s.surfaceIndex];
        if (reason.empty()) {
            EXPECT_EQ(out, "");
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(loaded->w, 8192);
        } else {
            EXPECT_EQ(
                out, "Unable to load bitmap: data/images/sprites/" + name + ".png" + reason + "\n");
            EXPECT_EQ(loaded, nullptr);
        }
    };
    for (const auto& p : pictures) {
        check(p.name, p.reason);
    }
    check("bitmap", " is not a PNG picture");
    check("fifo", " is not a regular file");
    // The fifo never had to be unblocked, so refusing it did not leave registration waiting on the
    // pipe.
    EXPECT_FALSE(fifo.hadToUnblock());
}

TEST(Graphics, NamesTooLongForTheFileNameAreReportedNotCutShort) {
    ReleasingGraphics g(768, 512, 64);
    // "data/images/sprites/" + name + ".png" must stay within 255 characters.
    const std::string fits(255 - 20 - 4, 'a');
    // The first name makes a path of 20 + 231 + 4 = 255 characters and fails only as a missing
    // file; this one makes 256 and is reported as too long.
    const std::string tooLong(fits.size() + 1, 'a');
    for (const std::string& name : {fits, tooLong}) {
        Sprite s;
        captureStdout();
        g.registerSprite(&s, name.c_str());
        const std::string out = capturedStdout();
        EXPECT_EQ(out.rfind("Unable to load bitmap: ", 0), 0u) << out;
        const bool reportedAsTooLong = out.find("too long") != std::string::npos;
        EXPECT_EQ(reportedAsTooLong, name.size() == tooLong.size()) << out;
    }
    // Both names took a slot even though neither loaded.
    EXPECT_EQ(g.spriteCount, 2);
    EXPECT_EQ(g.spriteSurfaces[1], nullptr);
}

TEST(Graphics, MissingIconDoesNotStopStartUp) {
    // The content tree holds the fonts but no icon: the icon's failure is printed, yet the screen
    // still opens and both fonts load.
    TempDir dir;
    copyFonts(dir);
    ScopedWorkingDir inside(dir.path());
    captureStdout();
    ReleasingGraphics g(768, 512, 64);
    const std::string out = capturedStdout();
    EXPECT_NE(out.find("Unable to load bitmap: "), std::string::npos) << out;
    ASSERT_NE(g.screen, nullptr);
    EXPECT_EQ(g.fontCount, 2);
    EXPECT_NE(g.fontSurfaces[1], nullptr);
}

TEST(Graphics, AsksSdl2ForItsSoftwareRendererUnlessThePlayerChoseOtherwise) {
    // What the player set (nullptr: nothing) and what SDL finds once the window is open.
    const struct {
        const char* driver;
        const char* acceleration;
        const char* wantedDriver;
        const char* wantedAcceleration;
    } cases[] = {
        {nullptr, nullptr, "software", "0"},
        {"opengl", nullptr, "opengl", "0"},
        {nullptr, "1", "software", "1"},
        {"opengles2", "1", "opengles2", "1"},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.driver ? c.driver : "(unset)") + ", " +
                                  (c.acceleration ? c.acceleration : "(unset)");
        // Each case sets or clears the two SDL variables; the context supplies "software" and "0"
        // only where they were left unset, and keeps the player's values otherwise.
        ScopedVariable driver("SDL_RENDER_DRIVER", c.driver);
        ScopedVariable acceleration("SDL_FRAMEBUFFER_ACCELERATION", c.acceleration);
        {
            ReleasingGraphics g(768, 512, 64);
            ASSERT_NE(g.screen, nullptr) << label;
            const char* seenDriver = std::getenv("SDL_RENDER_DRIVER");
            const char* seenAcceleration = std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
            EXPECT_STREQ(seenDriver, c.wantedDriver) << label;
            EXPECT_STREQ(seenAcceleration, c.wantedAcceleration) << label;
        }
        // SDL is shut down between cases, so the next context starts SDL afresh.
        SDL_Quit();
    }
}

TEST(Graphics, ReleaseFreesEveryImageAndResetsTheFonts) {
    ReleasingGraphics g(768, 512, 64);
    // A queued glyph, a character of text and a failed sprite registration give release something
    // to reset.
    g.fonts[0].glyphs.push_back(Sprite(0, 0, 9, 9, 1, 1, 9, 9));
    g.fonts[1].text[0] = '7';
    Sprite s;
    captureStdout();
    g.registerSprite(&s, "no_such_picture");
    capturedStdout();

    g.release();
    for (int i = 0; i < Graphics::kFontCapacity; ++i) {
        EXPECT_EQ(g.fontSurfaces[i], nullptr);
    }
    EXPECT_EQ(g.spriteSurfaces[0], nullptr);
    EXPECT_EQ(g.screen, nullptr);
    EXPECT_EQ(g.loading, nullptr);
    // Release empties the slots but keeps the counts: two fonts and one sprite slot.
    EXPECT_EQ(g.fontCount, 2);
    EXPECT_EQ(g.spriteCount, 1);
    for (int f = 0; f < 2; ++f) {
        EXPECT_TRUE(g.fonts[f].glyphs.empty());
        // Release also zeroes each font's glyph tops and text along with its queued glyphs.
        EXPECT_EQ(g.fonts[f].glyphTops[94], 0);
        EXPECT_EQ(g.fonts[f].text[0], '\0');
    }

    // A second release finds every slot empty and frees nothing again.
    g.release();
    EXPECT_EQ(g.fontSurfaces[0], nullptr);
    EXPECT_EQ(g.fontCount, 2);
}

TEST(Font, ConstructorLaysOutTheGlyphColumn) {
    // The glyph size follows the width, 9, and glyph tops count from 0 rather than from the
    // source's y of 4.
    Font f(3, 4, 9, 855, 10, 20);
    EXPECT_EQ(f.src, (Rect{3, 4, 9, 855}));
    EXPECT_EQ(f.dst, (Rect{10, 20, 9, 855}));
    EXPECT_EQ(f.glyphSize, 9);
    for (int i = 0; i < Font::kGlyphCount; ++i) {
        EXPECT_EQ(f.glyphTops[i], 9 * i);
    }
    EXPECT_EQ(f.surfaceIndex, 0);
    EXPECT_EQ(f.lastBlit, 0u);
}

TEST(Font, CopyAssignmentCopiesTheQueueAndClearKeepsStorage) {
    Font f(0, 0, 9, 855, 0, 0);
    f.glyphs.push_back(Sprite(0, 9, 9, 9, 0, 0, 9, 9));
    f.glyphs.push_back(Sprite(0, 18, 9, 9, 9, 0, 9, 9));
    Font copy;
    // Assignment copies the queued glyphs, so clearing the original afterwards leaves the copy's
    // two glyphs in place.
    copy = f;
    ASSERT_EQ(copy.glyphs.size(), 2u);
    EXPECT_EQ(copy.glyphs[1].src.y, 18);

    const size_t capacity = f.glyphs.capacity();
    f.clear();
    EXPECT_TRUE(f.glyphs.empty());
    // Clearing empties the queue but keeps its storage, so the capacity is unchanged.
    EXPECT_EQ(f.glyphs.capacity(), capacity);
    EXPECT_EQ(copy.glyphs.size(), 2u);
}

TEST(GraphicsDeathTest, VideoThatCannotStartEndsWithExitCodeOne) {
    // The threadsafe style runs the statement in a freshly started child process, so the changed
    // environment and the exit never reach the test process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
            Graphics g(768, 512, 64);
        },
        testing::ExitedWithCode(1), "Unable to init SDL: ");
}

// A negative width makes opening the window fail, and the message must be the whole output, on
// exactly one line.
TEST(GraphicsDeathTest, WindowThatCannotOpenIsReportedAndEndsWithExitCodeOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The message goes to standard output; the child sends that to standard error, where the
    // death test can read it.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Graphics g(-5, 512, 64);
        },
        testing::ExitedWithCode(1), "^Unable to set video mode: Invalid width or height\n$");
}

namespace {

// Whether the SDL 1.2 this process runs on is sdl12-compat (versions from 1.2.50 on) rather than
// the classic library: over SDL2 even the dummy video driver takes the full screen.
bool onSdl12Compat() {
    return SDL_Linked_Version()->patch >= 50;
}

// Full screen on, then off again, as F11 twice: the window's one screen surface throughout,
// still drawn on and shown.
void expectFullScreenAndBack(Graphics& g) {
    // The surface is kept to check that toggling changes the mode in place and never swaps in
    // another screen surface.
    SDL_Surface* const screen = g.screen;
    ASSERT_FALSE(g.isFullScreen());
    // Standard error is captured so that both toggles can be shown to print nothing.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(g.toggleFullScreen());
    EXPECT_TRUE(g.isFullScreen());
    EXPECT_EQ(g.screen, screen);
    EXPECT_EQ(SDL_GetVideoSurface(), screen);
    // Drawing and flipping while in full screen show that the surface still takes drawing and can
    // be shown.
    g.fillBox(10, 10, 4, 4, g.mapColor(0, 255, 0));
    g.flip();
    EXPECT_TRUE(g.toggleFullScreen());
    EXPECT_FALSE(g.isFullScreen());
    EXPECT_EQ(SDL_GetVideoSurface(), screen);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace

TEST(Graphics, FullScreenWhereTheDriverCantIsRefusedInOneLineOnce) {
    ReleasingGraphics g(768, 512, 64);
    if (onSdl12Compat()) {
        expectFullScreenAndBack(g);
        return;
    }
    // Classic SDL's dummy driver has no full screen.
    for (const char* expected : {"Full screen is not available on the dummy video driver\n", ""}) {
        // The first refusal prints the one-line reason and the second prints nothing; the window
        // stays windowed and keeps its screen surface each time.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(g.toggleFullScreen());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
        EXPECT_FALSE(g.isFullScreen());
        EXPECT_NE(g.screen, nullptr);
    }
}

// On a real X server (tests/e2e/full_screen.sh runs it in Xvfb on X11's driver).
TEST(Graphics, DISABLED_FullScreenOnX11) {
    ReleasingGraphics g(768, 512, 64);
    char driver[32] = "";
    // The test goes no further unless SDL really runs on the X11 driver.
    ASSERT_NE(SDL_VideoDriverName(driver, sizeof driver), nullptr);
    ASSERT_STREQ(driver, "x11");
    expectFullScreenAndBack(g);
}
