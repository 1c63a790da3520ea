// Every picture the generator writes, with the path below the content root where it goes.
//
// To add a picture: write a function returning its Canvas in a source file of its family (add
// the file to asset_gen's sources in tools/CMakeLists.txt), declare it here and list it in
// pictures() in pictures.cpp. The byte-for-byte regeneration test then covers it on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "tile_types.h"

namespace asset_gen {

struct Picture {
    std::string path;  // relative to the content root, e.g. "images/icon.png"
    std::function<Canvas()> draw;
    // Written with an alpha channel, opaque throughout (magenta still marks what is
    // transparent): only for the window icon. Classic SDL 1.2 makes an icon's mask from its
    // colour key for pictures of 1, 2 or 4 bytes a pixel, not 3: from plain RGB the icon's
    // transparent corners would reach the window manager black.
    bool withAlpha = false;
};

const std::vector<Picture>& pictures();

// A picture with real transparency, four bytes (red, green, blue, alpha) a pixel, rows from the
// top: for the desktop, which knows no magenta.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The game's icon for the desktop's menus, at the sizes of the hicolor icon theme, with the path
// below the icon root where it goes ("hicolor/32x32/apps/zephlark.png").
struct DesktopIcon {
    std::string path;
    int size = 0;
};

const std::vector<DesktopIcon>& desktopIcons();

// font.cpp
Canvas drawFontSheet();
Canvas drawNegativeFontSheet();

// icon.cpp
Canvas drawIcon();
// The same design for the desktop, `size` pixels a side (a multiple of 8), with smooth edges.
RgbaPicture drawDesktopIcon(int size);

// robot.cpp
Canvas drawRobotSheet();
// One frame of the robot's body (kRobotWidth by kRobotHeight) and of its flame (kFlameWidth by
// kFlameHeight), for the sheet and for the welcome picture.
Canvas drawRobotBody(int frame);
Canvas drawRobotFlame(int frame);

// cave_backdrop.cpp
Canvas drawPaper();

// welcome.cpp: the game's welcome picture, and the level studio's.
Canvas drawWelcomeScreen();
Canvas drawStudioWelcomeScreen();

// swatches.cpp: the studio's palette, a swatch of every tile type.
Canvas drawPaletteSwatches();

// tile_chart.cpp: the chart of every tile with its name and its edges, for the level author's
// guide (docs/tiles.png).
Canvas drawTileChart();

// tiles.cpp: the strip of frames of every tile but the empty one.
Canvas drawTileSheet(Shape shape, int rotation);

}  // namespace asset_gen
