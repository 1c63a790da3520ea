#include "Probe.h"

namespace probe {

// Every opaque pixel of every glyph of the text, glyph i drawn at (x + 9 i, y), must be on the
// screen with the font's colour; the transparent ones are not looked at. A text without a
// single opaque pixel (only spaces) cannot be told from no text, so it is not seen either.
// The game writes on two fonts: kestrine_9, dark ink in a light halo, and kestrine_9_negative,
// whose glyphs fill their whole cell.
int text(const char* shotFile, const char* xText, const char* yText, const std::string& message,
         const std::string& fontName) {
    if (fontName != "kestrine_9" && fontName != "kestrine_9_negative") {
        std::fprintf(stderr, "the game has no font %s\n", fontName.c_str());
        return 2;
    }
    char* end = nullptr;
    const long x0 = std::strtol(xText, &end, 10);
    const bool xGood = *xText != '\0' && *end == '\0';
    const long y0 = std::strtol(yText, &end, 10);
    if (!xGood || *yText == '\0' || *end != '\0' || x0 < -kWidth || x0 > kWidth || y0 < -kHeight ||
        y0 > kHeight) {
        std::fprintf(stderr, "the place %s, %s is not a pair of pixel coordinates\n", xText, yText);
        return 2;
    }
    for (const char c : message) {
        const int code = static_cast<unsigned char>(c);
        if (code < kFirstGlyphCode || code > kLastGlyphCode) {
            std::fprintf(stderr, "character %d has no glyph of its own\n", code);
            return 2;
        }
    }
    Picture shot;
    Picture font;
    if (!loadShot(shotFile, shot) || !loadPicture("data/images/fonts/" + fontName + ".png", font)) {
        return 1;
    }
    const int glyphCount = kLastGlyphCode - kFirstGlyphCode + 1;
    const int size = font.h / glyphCount;
    if (size <= 0 || font.w < size) {
        std::fprintf(stderr, "the font sheet is %dx%d, too small for %d glyphs\n", font.w, font.h,
                     glyphCount);
        return 1;
    }
    long opaque = 0;
    long wrong = 0;
    int firstX = 0;
    int firstY = 0;
    char firstChar = ' ';
    std::string firstSeen;
    uint32_t firstWanted = 0;
    for (size_t i = 0; i < message.size(); ++i) {
        const int top = (static_cast<unsigned char>(message[i]) - kFirstGlyphCode) * size;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint32_t wanted = font.at(x, top + y);
                if (wanted == kTransparent) {
                    continue;
                }
                opaque += 1;
                const int sx = static_cast<int>(x0) + static_cast<int>(i) * size + x;
                const int sy = static_cast<int>(y0) + y;
                const bool onScreen = shot.inside(sx, sy);
                if (!onScreen || shot.at(sx, sy) != wanted) {
                    if (wrong++ == 0) {
                        firstX = sx;
                        firstY = sy;
                        firstChar = message[i];
                        char seen[16] = "off the screen";
                        if (onScreen) {
                            std::snprintf(seen, sizeof seen, "%06X", shot.at(sx, sy));
                        }
                        firstSeen = seen;
                        firstWanted = wanted;
                    }
                }
            }
        }
    }
    if (opaque == 0) {
        std::fprintf(stderr, "\"%s\" has no opaque pixel to look for\n", message.c_str());
        return 1;
    }
    if (wrong != 0) {
        std::fprintf(stderr,
                     "\"%s\" is not written at %ld, %ld: %ld of its %ld pixels differ, first at "
                     "%d, %d in '%c' (%s instead of %06X)\n",
                     message.c_str(), x0, y0, wrong, opaque, firstX, firstY, firstChar,
                     firstSeen.c_str(), firstWanted);
        return 1;
    }
    return 0;
}

}  // namespace probe
