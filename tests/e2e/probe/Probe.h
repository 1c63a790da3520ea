// What the screen probe's commands share: the game's screen and its pictures as plain pixels,
// the places where the game writes over a frame, and the comparison of a shot with a picture.
// Each command has a file of its own; screen_probe.cpp says what each does.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/RoundText.h"
#include "editor/EditorText.h"
#include "readers/EntityReader.h"
#include "readers/TileReader.h"
#include "world/Entity.h"
#include "world/Tile.h"
#include "world/TileType.h"

namespace probe {

constexpr int kWidth = 768;
constexpr int kHeight = 512;
constexpr int kTile = 64;
constexpr int kRows = 8;
constexpr int kColumns = 64;
constexpr int kRobotX = 128;
constexpr uint32_t kTransparent = 0xFF00FF;
constexpr int kFirstGlyphCode = 32;  // the space, the font sheet's top glyph
constexpr int kLastGlyphCode = 126;  // the tilde, its bottom glyph
constexpr int kGlyph = 9;            // a glyph's width and height in both fonts
constexpr int kSecondsGlyphs = 11;   // the round's seconds: a 32-bit count with its sign

// An RGB picture, 0xRRGGBB per pixel.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// A rectangle of the screen, left and top inside, right and bottom outside.
struct Area {
    int left;
    int top;
    int right;
    int bottom;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where the game writes over a game frame, one glyph high each, in its 9-pixel font: "Get
// ready!" with the count after it, or "Crashed!" within the same line; "Press Enter to
// restart." below.
inline const Area kUpperMessage{round_text::getReady(kGlyph).x, round_text::getReady(kGlyph).y,
                                round_text::countdownNumber(kGlyph).x + kGlyph,
                                round_text::countdownNumber(kGlyph).y + kGlyph};
inline const Area kLowerMessage{round_text::pressEnter(kGlyph).x, round_text::pressEnter(kGlyph).y,
                                round_text::pressEnter(kGlyph).x + 23 * kGlyph,
                                round_text::pressEnter(kGlyph).y + kGlyph};

// A picture with the frames of its first animation: what a tile or a block may show.
struct Sheet {
    Picture picture;
    std::vector<Rect> frames;
};

// How a frame drawn at a place compares with the shot: the pixels looked at, and of those the
// ones that differ, with the first of them.
struct Comparison {
    long looked = 0;
    long wrong = 0;
    int firstX = -1;
    int firstY = -1;
};

// The longest name a tile type has: the editor writes tile names at the top and above the
// pointer.
int longestTileName();

// The outline of cell (row, column): 1-pixel lines along its four sides, the right and bottom
// ones one past the cell, as the game draws boxes. The game draws nothing within a pixel of
// the window's top and left edges, so lines there are not left out.
void addOutline(std::vector<Area>& areas, int row, int column);

// What the tile editor draws over a game frame, for the pointer at (pointerX, pointerY):
// "Brush: " and the brush's name from (64, 0), "Seconds: " and the count from (64, 9); the
// outline of the cell under the pointer (drawn before the level, so it shows only where the
// rock leaves the background bare) and that cell's tile name one glyph above the pointer; the
// outline of the top-left cell and, when `withBrush`, the whole of that cell, where the brush
// is shown.
std::vector<Area> editorMarks(int pointerX, int pointerY, bool withBrush);
// What the studio's edit view draws over the cave besides: its grid and the column numbers.
std::vector<Area> editViewMarks();

// A whole number from the command line, within [low, high].
bool parseNumber(const char* text, long low, long high, int& out);

// The pointer's place from two arguments, or (0, 0), where the game starts it, without them.
bool parsePointer(int argc, char** argv, int first, int& x, int& y);

bool loadPicture(const std::string& file, Picture& out);

bool savePicture(const Picture& pic, const std::string& file);

bool loadShot(const char* file, Picture& shot);

// The tile readers write their messages to standard output, where the answers don't go.
void quietReaders();

// The sheet of the named tile type as its tile file describes it: its first animation's
// frames (or the picture's first square when the file names none) over its picture.
bool loadTileSheet(TileReader& tiles, const std::string& name, Sheet& out);

// Compares the frame of the sheet, drawn with its top-left corner at (left, top), with the
// shot wherever it is opaque and on the screen; with emptyShowsPaper its transparent pixels
// must show the background. Pixels in the skipped areas are not looked at. With stopEarly the
// comparison ends at the first difference.
Comparison compareFrame(const Picture& shot, const Picture& sheet, const Rect& frame, int left,
                        int top, const std::vector<Area>& skipped, const Picture& paper,
                        bool emptyShowsPaper, bool stopEarly);

bool frameMatches(const Picture& shot, const Picture& sheet, const Rect& frame, int left, int top,
                  const std::vector<Area>& skipped, const Picture& paper, bool emptyShowsPaper);

// The opaque pixels of a frame of the sheet.
long opaquePixels(const Picture& sheet, const Rect& frame);

// The commands, one file each (screen_probe.cpp says what each answers). Each returns the
// program's exit code.
int capture(const char* windowId, const char* outFile);
int welcome(const char* shotFile);
int scene(const char* shotFile, int pointerX, int pointerY);
int tile(const char* shotFile, int left, int top, const std::string& name, int pointerX,
         int pointerY);
int cover(const char* shotFile, const char* outFile, int left, int top, int w, int h);
int text(const char* shotFile, const char* xText, const char* yText, const std::string& message,
         const std::string& font);
int icon(const char* windowId, const std::string& way);
int textAt(const std::string& name, const std::string& text);
int map(const char* shotFile, const char* levelFile, int viewColumn);

}  // namespace probe
