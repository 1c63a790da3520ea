#include "checker/LevelMap.h"

#include <algorithm>
#include <cstring>

#include "canvas/Colours.h"
#include "checker/LevelCheck.h"
#include "pilot/WayCover.h"
#include "png/PngWriter.h"
#include "render/PictureFile.h"
#include "world/Tile.h"
#include "world/Wrapping.h"

namespace level_check {

namespace {

// The pictures around the level, as the game names them.
const std::string kBackground = pictureFileName(kSpritePictures, "paper");
const std::string kRobotPicture = pictureFileName(kEntityPictures, "robot");
const std::string kFont = pictureFileName(kFontPictures, "kestrine_9");
constexpr int32_t kGlyph = 9;  // the font's glyphs are 9 by 9, characters 32 to 126 downwards

// How strongly the marks cover the picture, in their colours (canvas/Colours.h, the studio's
// too). The way through: a glow over the cave, bright at its edge.
constexpr int kWayPercent = 22;
constexpr int kWayEdgePercent = 85;
// Problem cells.
constexpr int kProblemPercent = 30;
// The way of a graded level, by how many flights with human timing are alive there.
constexpr int kGradedWayPercent = 50;

Colour colourOf(pilot::WayShade shade) {
    return Colour{shade.r, shade.g, shade.b};
}

void blend(Image& image, int32_t x, int32_t y, Colour c, int percent) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return;
    }
    std::uint8_t* p = image.at(x, y);
    const std::uint8_t over[3] = {c.red, c.green, c.blue};
    for (int i = 0; i < 3; ++i) {
        p[i] = static_cast<std::uint8_t>((p[i] * (100 - percent) + over[i] * percent) / 100);
    }
}

void fillRect(Image& image, int32_t x, int32_t y, int32_t w, int32_t h, Colour c, int percent) {
    for (int32_t j = std::max(y, 0); j < std::min(y + h, image.height); ++j) {
        for (int32_t i = std::max(x, 0); i < std::min(x + w, image.width); ++i) {
            blend(image, i, j, c, percent);
        }
    }
}

// A frame `thickness` pixels wide just inside the rectangle.
void frameRect(Image& image, int32_t x, int32_t y, int32_t w, int32_t h, int32_t thickness,
               Colour c) {
    fillRect(image, x, y, w, thickness, c, 100);
    fillRect(image, x, y + h - thickness, w, thickness, c, 100);
    fillRect(image, x, y, thickness, h, c, 100);
    fillRect(image, x + w - thickness, y, thickness, h, c, 100);
}

// Text in the game's font, each glyph pixel drawn `scale` times as wide and high.
void drawText(Image& image, const Image& font, const std::string& text, int32_t x, int32_t y,
              int32_t scale) {
    if (font.width < kGlyph) {
        return;
    }
    for (size_t n = 0; n < text.size(); ++n) {
        const int32_t glyphY = (static_cast<unsigned char>(text[n]) - 32) * kGlyph;
        if (glyphY < 0 || glyphY + kGlyph > font.height) {
            continue;
        }
        for (int32_t j = 0; j < kGlyph; ++j) {
            for (int32_t i = 0; i < kGlyph; ++i) {
                const std::uint8_t* g = font.at(i, glyphY + j);
                if (isTransparent(g)) {
                    continue;
                }
                fillRect(image, x + (static_cast<int32_t>(n) * kGlyph + i) * scale, y + j * scale,
                         scale, scale, Colour{g[0], g[1], g[2]}, 100);
            }
        }
    }
}

// The blocks of a tile or of the robot, each showing its first frame, from its picture.
void drawBlocks(Image& map, Entity entity, const Image& picture) {
    entity.showCurrentFrames();
    for (const Block& block : entity.blocks) {
        blit(picture, block.src, map, block.dst.x, block.dst.y);
    }
}

// The way's glow over the covered pixels; over a graded level's way, in the colour of how many
// simulated flights are still alive in the pixel's column.
void drawWay(Image& map, const std::vector<std::uint8_t>& covered, const Report& report) {
    const int32_t w = map.width;
    const int32_t h = map.height;
    const int32_t side = std::max(report.setup.physics.tileSize, 1);
    const std::vector<int32_t>& alive = report.person.alivePerMille;
    const bool graded = report.person.graded && !alive.empty();
    for (int32_t y = 0; y < h; ++y) {
        const std::uint8_t* row = covered.data() + static_cast<size_t>(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            if (row[x] == 0) {
                continue;
            }
            // A pixel of the way with a pixel beside, above or below it off the way; the level
            // repeats, so the way goes on across the left and right edges.
            const int32_t left = x == 0 ? w - 1 : x - 1;
            const int32_t right = x == w - 1 ? 0 : x + 1;
            const bool edge = y == 0 || y == h - 1 || row[left] == 0 || row[right] == 0 ||
                              row[x - w] == 0 || row[x + w] == 0;
            if (!graded) {
                blend(map, x, y, edge ? colours::kPictureWayEdge : colours::kPictureWay,
                      edge ? kWayEdgePercent : kWayPercent);
                continue;
            }
            const size_t column = std::min(static_cast<size_t>(x / side), alive.size() - 1);
            const Colour colour = colourOf(pilot::wayShade(alive[column]));
            blend(map, x, y, colour, edge ? kWayEdgePercent : kGradedWayPercent);
        }
    }
}

// Brackets round the way where it crosses the level's tightest column, in the hardest grade's
// shade.
void markTightest(Image& map, const std::vector<std::uint8_t>& covered, const Report& report) {
    const int32_t column = report.person.tightestColumn;
    const int32_t side = report.setup.physics.tileSize;
    if (!report.person.graded || column < 0 || side <= 0) {
        return;
    }
    const pilot::Rows rows = pilot::wayRowsIn(covered, map.width, map.height, column * side, side);
    int32_t top = rows.top;
    int32_t bottom = rows.bottom;
    if (bottom < top) {
        top = 0;
        bottom = map.height - 1;
    }
    const int32_t x = column * side;
    frameRect(map, x + 2, top - 4, side - 4, bottom - top + 9, 3, colourOf(pilot::wayShade(0)));
}

}  // namespace

Image drawMap(const Report& report) {
    Image map;
    if (report.level == nullptr) {
        return map;
    }
    const Level& level = *report.level;
    const int32_t side = report.setup.physics.tileSize;
    map.width = level.columns * side;
    map.height = level.rows * side;
    map.fill(0, 0, 0);

    // The background: a screen's rectangle of it laid from the top-left corner on, a screen's
    // width and height apart, as the game lays it over the screen.
    Image paper;
    std::string why;
    const int32_t screenWidth = report.setup.physics.screenWidth;
    const int32_t screenHeight = report.setup.physics.screenHeight;
    if (loadImage(kBackground, paper, why) && screenWidth > 0 && screenHeight > 0) {
        for (int32_t y = 0; y < map.height; y += screenHeight) {
            for (int32_t x = 0; x < map.width; x += screenWidth) {
                blit(paper, Rect{0, 0, screenWidth, screenHeight}, map, x, y);
            }
        }
    }

    // Every cell, column by column and each from the top, as the game draws the level.
    const Image none;
    for (int32_t column = 0; column < level.columns; ++column) {
        for (int32_t row = 0; row < level.rows; ++row) {
            const Tile& tile = level.grid[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (tile.type == EMPTY) {
                continue;
            }
            const auto slot = static_cast<size_t>(tile.graphicIndex);
            drawBlocks(map, tile,
                       slot < report.tilePictures.size() ? report.tilePictures[slot] : none);
        }
    }

    if (report.flown) {
        const std::vector<std::uint8_t> covered =
            pilot::wayCover(report.flight, report.robot.box, map.width, map.height);
        drawWay(map, covered, report);
        markTightest(map, covered, report);
        if (report.passable) {
            // A post across the way where it is narrowest, over its whole height there.
            const pilot::Post post =
                pilot::narrowestPost(report.flight, report.robot.box, map.width);
            if (post.shown) {
                const int32_t x = post.x;
                const int32_t top = post.top;
                const int32_t bottom = post.bottom;
                fillRect(map, x - 1, top, 3, bottom - top, colours::kPictureNarrowest, 100);
                fillRect(map, x - 6, top, 13, 3, colours::kPictureNarrowest, 100);
                fillRect(map, x - 6, bottom - 3, 13, 3, colours::kPictureNarrowest, 100);
            }
        }
    }

    // The robot where every round starts.
    Image robot;
    if (report.flown && loadImage(kRobotPicture, robot, why)) {
        drawBlocks(map, report.robot, robot);
    }

    for (const Cell& cell : report.problemCells) {
        fillRect(map, cell.column * side, cell.row * side, side, side, colours::kProblem,
                 kProblemPercent);
        frameRect(map, cell.column * side, cell.row * side, side, side, 3, colours::kProblem);
    }
    if (report.crashed) {
        for (const Cell& cell : report.crashCells) {
            const int32_t x = cell.column * side;
            const int32_t y = cell.row * side;
            frameRect(map, x, y, side, side, 4, colours::kCrash);
            for (int32_t i = 4; i < side - 4; ++i) {
                fillRect(map, x + i - 1, y + i - 1, 3, 3, colours::kCrash, 100);
                fillRect(map, x + side - i - 2, y + i - 1, 3, 3, colours::kCrash, 100);
            }
        }
    }

    // Each column's number along the top, as the checker counts them.
    Image font;
    if (loadImage(kFont, font, why)) {
        for (int32_t column = 0; column < level.columns; ++column) {
            const std::string number = std::to_string(column);
            const int32_t width = static_cast<int32_t>(number.size()) * kGlyph * 2;
            drawText(map, font, number, column * side + (side - width) / 2, 4, 2);
        }
    }
    return map;
}

bool writeMap(const Report& report, const std::string& path, std::string& error) {
    const Image map = drawMap(report);
    return png_writer::writeRgb(path, map.width, map.height, map.rgb, error);
}

}  // namespace level_check
