#include "Probe.h"

namespace probe {

// The longest name a tile type has: the editor writes tile names at the top and above the
// pointer.
int longestTileName() {
    size_t longest = 0;
    for (int32_t type = 0; type < kTileTypeCount; ++type) {
        longest = std::max(longest, std::string(tileTypeName(type)).size());
    }
    return static_cast<int>(longest);
}

// The outline of cell (row, column): 1-pixel lines along its four sides, the right and bottom
// ones one past the cell, as the game draws boxes. The game draws nothing within a pixel of
// the window's top and left edges, so lines there are not left out.
void addOutline(std::vector<Area>& areas, int row, int column) {
    const int left = column * kTile;
    const int top = row * kTile;
    constexpr int kEdge = 1;
    if (top > kEdge) {
        areas.push_back(Area{left, top, left + kTile + 1, top + 1});
    }
    areas.push_back(Area{left, top + kTile, left + kTile + 1, top + kTile + 1});
    if (left > kEdge) {
        areas.push_back(Area{left, top, left + 1, top + kTile + 1});
    }
    areas.push_back(Area{left + kTile, top, left + kTile + 1, top + kTile + 1});
}

// What the tile editor draws over a game frame, for the pointer at (pointerX, pointerY):
// "Brush: " and the brush's name from (64, 0), "Seconds: " and the count from (64, 9); the
// outline of the cell under the pointer (drawn before the level, so it shows only where the
// rock leaves the background bare) and that cell's tile name one glyph above the pointer; the
// outline of the top-left cell and, when `withBrush`, the whole of that cell, where the brush
// is shown.
std::vector<Area> editorMarks(int pointerX, int pointerY, bool withBrush) {
    const int name = longestTileName();
    const int textRight = 64 + kGlyph * std::max(7 + name, 9 + kSecondsGlyphs);
    std::vector<Area> marks{Area{64, 0, textRight, 2 * kGlyph}};
    if (withBrush) {
        marks.push_back(Area{0, 0, kTile + 1, kTile + 1});
    } else {
        addOutline(marks, 0, 0);
    }
    const int row = std::clamp(pointerY / kTile, 0, kRows - 1);
    const int column = std::clamp(pointerX / kTile, 0, kColumns - 1);
    addOutline(marks, row, column);
    marks.push_back(Area{pointerX, pointerY - kGlyph, pointerX + kGlyph * name, pointerY});
    return marks;
}

// The studio's edit view's grid, dashes on every cell border, and the level's column numbers
// along the top of the cave (editor/EditorText.h's columnNumbers).
std::vector<Area> editViewMarks() {
    std::vector<Area> marks;
    for (int x = kTile; x < kWidth; x += kTile) {
        marks.push_back(Area{x, 0, x + 1, kHeight});
    }
    for (int y = kTile; y < kHeight; y += kTile) {
        marks.push_back(Area{0, y, kWidth, y + 1});
    }
    const int numbers = editor_text::columnNumbers(kGlyph);
    marks.push_back(Area{0, numbers, kWidth, numbers + kGlyph});
    return marks;
}

// A whole number from the command line, within [low, high].
bool parseNumber(const char* text, long low, long high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// The pointer's place from two arguments, or (0, 0), where the game starts it, without them.
bool parsePointer(int argc, char** argv, int first, int& x, int& y) {
    x = 0;
    y = 0;
    if (argc == first) {
        return true;
    }
    if (argc == first + 2 && parseNumber(argv[first], 0, kWidth - 1, x) &&
        parseNumber(argv[first + 1], 0, kHeight - 1, y)) {
        return true;
    }
    std::fprintf(stderr, "the pointer's place must be two numbers inside the window\n");
    return false;
}

// With libpng alone, so that the probe, started many times a scenario, loads few libraries. The
// colour channels as the file holds them; a picture's alpha, where it has one, is left aside.
bool loadPicture(const std::string& file, Picture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        std::fprintf(stderr, "cannot read %s: %s\n", file.c_str(), image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> stored(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, stored.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "cannot read %s: %s\n", file.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    out.w = static_cast<int>(image.width);
    out.h = static_cast<int>(image.height);
    out.pixels.resize(static_cast<size_t>(out.w) * out.h);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const png_byte* p = &stored[i * 4];
        out.pixels[i] = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    return true;
}

bool savePicture(const Picture& pic, const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, pic.w, pic.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Shots are written many times a scenario and read back at once: the fastest compression
    // there is, which still leaves a picture a person can open.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(pic.w) * 3);
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const uint32_t p = pic.at(x, y);
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

bool loadShot(const char* file, Picture& shot) {
    if (!loadPicture(file, shot)) {
        return false;
    }
    if (shot.w != kWidth || shot.h != kHeight) {
        std::fprintf(stderr, "the screenshot is %dx%d, not %dx%d\n", shot.w, shot.h, kWidth,
                     kHeight);
        return false;
    }
    return true;
}

// The tile readers write their messages to standard output, where the answers don't go.
void quietReaders() {
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
}

// The sheet of the named tile type as its tile file describes it: its first animation's
// frames (or the picture's first square when the file names none) over its picture.
bool loadTileSheet(TileReader& tiles, const std::string& name, Sheet& out) {
    const Tile t = tiles.getTile(name);
    out.frames.clear();
    if (!t.blocks.empty() && !t.blocks[0].animations.empty()) {
        const FrameList& frames = t.blocks[0].animations[0].frames;
        out.frames.assign(frames.begin(), frames.end());
    }
    if (out.frames.empty()) {
        out.frames.push_back(Rect{0, 0, kTile, kTile});
    }
    return loadPicture("data/images/tiles/" + name + ".png", out.picture);
}

// Compares the frame of the sheet, drawn with its top-left corner at (left, top), with the
// shot wherever it is opaque and on the screen; with emptyShowsPaper its transparent pixels
// must show the background. Pixels in the skipped areas are not looked at. With stopEarly the
// comparison ends at the first difference.
Comparison compareFrame(const Picture& shot, const Picture& sheet, const Rect& frame, int left,
                        int top, const std::vector<Area>& skipped, const Picture& paper,
                        bool emptyShowsPaper, bool stopEarly) {
    Comparison result;
    for (int y = 0; y < frame.h; ++y) {
        for (int x = 0; x < frame.w; ++x) {
            const int sx = left + x;
            const int sy = top + y;
            if (!shot.inside(sx, sy) ||
                std::any_of(skipped.begin(), skipped.end(),
                            [sx, sy](const Area& a) { return a.holds(sx, sy); })) {
                continue;
            }
            uint32_t expected = sheet.inside(frame.x + x, frame.y + y)
                                    ? sheet.at(frame.x + x, frame.y + y)
                                    : kTransparent;
            if (expected == kTransparent) {
                if (!emptyShowsPaper) {
                    continue;
                }
                expected = paper.at(sx % paper.w, sy % paper.h);
            }
            result.looked += 1;
            if (shot.at(sx, sy) != expected) {
                if (result.wrong++ == 0) {
                    result.firstX = sx;
                    result.firstY = sy;
                }
                if (stopEarly) {
                    return result;
                }
            }
        }
    }
    return result;
}

bool frameMatches(const Picture& shot, const Picture& sheet, const Rect& frame, int left, int top,
                  const std::vector<Area>& skipped, const Picture& paper, bool emptyShowsPaper) {
    return compareFrame(shot, sheet, frame, left, top, skipped, paper, emptyShowsPaper, true)
               .wrong == 0;
}

// The opaque pixels of a frame of the sheet.
long opaquePixels(const Picture& sheet, const Rect& frame) {
    long count = 0;
    for (int y = 0; y < frame.h; ++y) {
        for (int x = 0; x < frame.w; ++x) {
            if (sheet.inside(frame.x + x, frame.y + y) &&
                sheet.at(frame.x + x, frame.y + y) != kTransparent) {
                count += 1;
            }
        }
    }
    return count;
}

}  // namespace probe
