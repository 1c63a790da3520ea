/*
 * Builds the generator's fixed lists once, on first call: each picture's path with the function
 * that draws it, and each desktop icon's path with its size. Both lists live in function-local
 * statics, so every caller gets the same vectors.
 */
#include "pictures.h"

#include "layout.h"

namespace asset_gen {

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = [] {
        std::vector<Picture> list = {
            {"images/icon.png", drawIcon, true},
            {"images/fonts/kestrine_9.png", drawFontSheet},
            {"images/fonts/kestrine_9_negative.png", drawNegativeFontSheet},
            {kRobotSheetPath, drawRobotSheet},
            {"images/sprites/paper.png", drawPaper},
            {"images/sprites/welcomeScreen.png", drawWelcomeScreen},
            {"images/sprites/welcomeStudio.png", drawStudioWelcomeScreen},
            {"images/sprites/palette.png", drawPaletteSwatches},
        };
        // Every tile but the empty one, which is never drawn.
        for (int shape = 0; shape < kShapes; ++shape) {
            for (int rotation = 0; rotation < kRotations; ++rotation) {
                const Shape s = static_cast<Shape>(shape);
                // Each shape and rotation pair becomes its own picture. The lambda captures both
                // by value, so it draws that tile later, when main calls draw.
                list.push_back({tileSheetPath(tileName(s, rotation)),
                                [s, rotation] { return drawTileSheet(s, rotation); }});
            }
        }
        return list;
    }();
    return all;
}

const std::vector<DesktopIcon>& desktopIcons() {
    static const std::vector<DesktopIcon> all = [] {
        std::vector<DesktopIcon> list;
        for (int size : {32, 64, 128, 256}) {
            const std::string side = std::to_string(size);
            // A size of 64 gives hicolor/64x64/apps/zephlark.png.
            list.push_back({"hicolor/" + side + "x" + side + "/apps/zephlark.png", size});
        }
        return list;
    }();
    return all;
}

}  // namespace asset_gen
