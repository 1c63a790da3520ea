/*
 * Draws the studio's map band and maps window positions onto it. drawMap lays down the shade, the
 * cave colour and the rock from per-tile masks. Then, when the verdict is known and its map
 * matches the picture's size, it adds the way, a blocked level's marks, the tightest frame and the
 * narrowest post. Last come the view's frame and the column numbers. onMap and mapColumnAt use the
 * same mapBand and mapPicture geometry that drawMap fills.
 */
#include "editor/MapStrip.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/Colours.h"
#include "editor/Way.h"
#include "generator/TileShapes.h"
#include "pilot/PersonGrade.h"
#include "world/Playfield.h"
#include "world/Wrapping.h"

namespace editor {

namespace {

// Where each type of tile is solid at the map's scale: the cave's own rule (TileShapes.h) read
// at the centre of each map pixel's share of the tile.
using Mask = std::array<bool, kMapCell * kMapCell>;

const Mask& maskOf(TileType type) {
    // Builds every tile type's mask once, on the first call; EMPTY and any type outside the table
    // get the all-clear mask.
    static const std::array<Mask, kTileTypeCount> masks = [] {
        std::array<Mask, kTileTypeCount> all{};
        for (int32_t t = 1; t < kTileTypeCount; ++t) {
            // Type t stands for shape (t - 1) / kRotations at rotation (t - 1) % kRotations.
            const auto shape = static_cast<generator::Shape>((t - 1) / generator::kRotations);
            const int rotation = (t - 1) % generator::kRotations;
            for (int32_t y = 0; y < kMapCell; ++y) {
                for (int32_t x = 0; x < kMapCell; ++x) {
                    const int32_t side = playfield::kTileSize;
                    // Reads the middle of each map pixel's share of the tile: map pixel 5 of 11
                    // reads (2*5+1)*side/22, that is side/2.
                    all[static_cast<size_t>(t)][static_cast<size_t>(y * kMapCell + x)] =
                        generator::solidAt(shape, rotation, (2 * x + 1) * side / (2 * kMapCell),
                                           (2 * y + 1) * side / (2 * kMapCell));
                }
            }
        }
        return all;
    }();
    static const Mask none{};
    return type > EMPTY && type < kTileTypeCount ? masks[static_cast<size_t>(type)] : none;
}

// Outlines `thickness` pixels inside the box x, y, w, h as four bars that overlap at the corners.
void frame(Canvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h, int32_t thickness,
           Canvas::Pixel colour) {
    canvas.fillBox(x, y, w, thickness, colour);
    canvas.fillBox(x, y + h - thickness, w, thickness, colour);
    canvas.fillBox(x, y, thickness, h, colour);
    canvas.fillBox(x + w - thickness, y, thickness, h, colour);
}

// The rock of every cell, in runs along each row of the map's pixels.
void drawCave(Canvas& canvas, const Level& level, const Rect& picture) {
    const Canvas::Pixel rock = canvas.pixelOf(colours::kMapRock);
    for (int32_t own = 0; own < level.getColumns(); ++own) {
        const int32_t x0 = picture.x + own * kMapCell;
        for (int32_t row = 0; row < level.getRows(); ++row) {
            // Goes through gridColumn, so the map runs in the level's own column order rather than
            // the grid's.
            const Tile& tile =
                level.grid[static_cast<size_t>(row)][static_cast<size_t>(level.gridColumn(own))];
            const Mask& mask = maskOf(tile.type);
            for (int32_t y = 0; y < kMapCell; ++y) {
                int32_t x = 0;
                // Fills each run of solid pixels along one map row as a single box one pixel high,
                // skipping clear pixels.
                while (x < kMapCell) {
                    if (!mask[static_cast<size_t>(y * kMapCell + x)]) {
                        ++x;
                        continue;
                    }
                    const int32_t from = x;
                    while (x < kMapCell && mask[static_cast<size_t>(y * kMapCell + x)]) {
                        ++x;
                    }
                    canvas.fillBox(x0 + from, picture.y + row * kMapCell + y, x - from, 1, rock);
                }
            }
        }
    }
}

// A colour `percent` of the way from `under` to `over`.
Colour mixed(Colour under, Colour over, int percent) {
    const auto mix = [percent](uint8_t a, uint8_t b) {
        // Weights are integers out of 100: at 35 percent, 0 and 200 give (0*65 + 200*35)/100 = 70.
        return static_cast<uint8_t>((a * (100 - percent) + b * percent) / 100);
    };
    return Colour{mix(under.red, over.red), mix(under.green, over.green),
                  mix(under.blue, over.blue)};
}

// The way as the checker's map draws it: a glow over the open cave, bright at its edge; a graded
// way in the colour of how many flights are alive in each column. In runs of one colour.
void drawWay(Canvas& canvas, const Way& way, const Rect& picture, int32_t columns) {
    constexpr int kGlowPercent = 35;
    // Grade colours apply only when alivePerMille has one entry per column; otherwise every column
    // takes kWay.
    const bool graded = way.alivePerMille.size() == static_cast<size_t>(columns);
    // Each column's glow and edge, worked out once.
    std::vector<Canvas::Pixel> glow(static_cast<size_t>(std::max(columns, 1)));
    // Sized to at least one, so glow.size() - 1 below never wraps below zero.
    std::vector<Canvas::Pixel> edge(glow.size());
    for (size_t c = 0; c < glow.size(); ++c) {
        Colour shade = colours::kWay;
        if (graded) {
            const pilot::WayShade s = pilot::wayShade(way.alivePerMille[c]);
            shade = Colour{s.r, s.g, s.b};
        }
        glow[c] = canvas.pixelOf(mixed(colours::kMapCave, shade, kGlowPercent));
        edge[c] = canvas.pixelOf(shade);
    }
    const int32_t w = way.mapWidth;
    const int32_t h = way.mapHeight;
    const auto on = [&](int32_t x, int32_t y) {
        return way.mapWay[static_cast<size_t>(y) * w + static_cast<size_t>(x)] != 0;
    };
    const auto colourAt = [&](int32_t x, int32_t y) {
        const size_t column = std::min(static_cast<size_t>(x / kMapCell), glow.size() - 1);
        // The level repeats: the way goes on across the left and right ends.
        const bool atEdge = y == 0 || y == h - 1 || !on(x == 0 ? w - 1 : x - 1, y) ||
                            !on(x == w - 1 ? 0 : x + 1, y) || !on(x, y - 1) || !on(x, y + 1);
        return atEdge ? edge[column] : glow[column];
    };
    for (int32_t y = 0; y < h; ++y) {
        int32_t x = 0;
        while (x < w) {
            if (!on(x, y)) {
                ++x;
                continue;
            }
            const int32_t from = x;
            const Canvas::Pixel colour = colourAt(x, y);
            // A run ends where the way stops or its colour changes, at an edge or a column
            // boundary, so each box has one colour.
            while (x < w && on(x, y) && colourAt(x, y) == colour) {
                ++x;
            }
            canvas.fillBox(picture.x + from, picture.y + y, x - from, 1, colour);
        }
    }
}

// The cells the last flights crash into, each framed and crossed, and their column framed.
void drawBlocked(Canvas& canvas, const Way& way, const Rect& picture) {
    if (way.blockedColumn >= 0) {
        // Frames the blocked column one pixel outside its cells, across the picture's whole
        // height.
        frame(canvas, picture.x + way.blockedColumn * kMapCell - 1, picture.y - 1, kMapCell + 2,
              picture.h + 2, 1, canvas.pixelOf(colours::kBlocked));
    }
    const Canvas::Pixel crash = canvas.pixelOf(colours::kCrash);
    for (const flight::Cell& cell : way.crashCells) {
        const int32_t x = picture.x + cell.column * kMapCell;
        const int32_t y = picture.y + cell.row * kMapCell;
        frame(canvas, x, y, kMapCell, kMapCell, 2, crash);
        // Crosses the cell from pixel 2 to kMapCell - 3 along both diagonals, one pixel a step.
        for (int32_t i = 2; i < kMapCell - 2; ++i) {
            canvas.fillBox(x + i, y + i, 1, 1, crash);
            canvas.fillBox(x + kMapCell - 1 - i, y + i, 1, 1, crash);
        }
    }
}

}  // namespace

bool onMap(int32_t rows, int32_t columns, int32_t x, int32_t y) {
    const Rect band = mapBand(rows, columns);
    return x >= band.x && x < band.x + band.w && y >= band.y && y < band.y + band.h;
}

int32_t mapColumnAt(int32_t rows, int32_t columns, int32_t x) {
    const Rect picture = mapPicture(rows, columns);
    const int32_t column = (x - picture.x) / kMapCell;
    // Left of the picture gives 0 and right of it the last column; no columns gives 0. With the
    // picture at x 100, a pointer at 130 reads (130 - 100) / 11 = column 2.
    return std::clamp(x < picture.x ? 0 : column, 0, std::max(columns - 1, 0));
}

int32_t viewColumnCentring(int32_t column, int32_t columns) {
    // Starts the view kViewColumns / 2 columns before `column`, stepping back with movedColumn.
    return movedColumn(column, -(kViewColumns / 2), columns);
}

void drawMap(Canvas& canvas, const Level& level, const Way& way, bool known, int32_t viewColumn) {
    const int32_t rows = level.getRows();
    const int32_t columns = level.getColumns();
    const Rect band = mapBand(rows, columns);
    const Rect picture = mapPicture(rows, columns);
    canvas.fillBox(band.x, band.y, band.w, band.h, colours::kShade);
    canvas.fillBox(band.x, band.y, band.w, 2, colours::kPaletteEdge);
    canvas.fillBox(picture.x, picture.y, picture.w, picture.h, colours::kMapCave);
    drawCave(canvas, level, picture);
    // A way whose map size differs from the picture's is left out, so mapWay is never read beyond
    // the picture.
    const bool fits = way.mapWidth == picture.w && way.mapHeight == picture.h;
    if (known && fits) {
        drawWay(canvas, way, picture, columns);
        if (!way.passable) {
            drawBlocked(canvas, way, picture);
        }
        const pilot::Rows& tight = way.mapTightest;
        if (way.passable && way.tightestColumn >= 0 && tight.top <= tight.bottom) {
            const pilot::WayShade shade = pilot::wayShade(0);
            // Frames the tightest rows with three pixels to spare above and below, in the colour
            // wayShade gives for zero per mille alive.
            frame(canvas, picture.x + way.tightestColumn * kMapCell, picture.y + tight.top - 3,
                  kMapCell, tight.bottom - tight.top + 7, 1,
                  canvas.pixelOf(Colour{shade.r, shade.g, shade.b}));
        }
        const pilot::Post& post = way.mapNarrowest;
        if (post.shown) {
            // Clips the post to the picture's rows at both ends.
            canvas.fillBox(picture.x + post.x, picture.y + std::max(post.top, 0), 1,
                           std::min(post.bottom, picture.h) - std::max(post.top, 0),
                           colours::kNarrowest);
        }
    }
    // The view's columns, framed; over the level's seam, in two parts.
    const Canvas::Pixel white = canvas.pixelOf(colours::kPointedSwatch);
    const int32_t shown = std::min(kViewColumns, columns);
    const int32_t first = wrapIndex(viewColumn, std::max(columns, 1));
    // Splits the frame at the seam: a view 10 columns wide from column 60 of 64 gives before = 4,
    // framing 60 to 63 at the right and 0 to 5 at the left.
    const int32_t before = std::min(shown, columns - first);
    frame(canvas, picture.x + first * kMapCell - 2, picture.y - 2, before * kMapCell + 4,
          picture.h + 4, 2, white);
    if (before < shown) {
        frame(canvas, picture.x - 2, picture.y - 2, (shown - before) * kMapCell + 4, picture.h + 4,
              2, white);
    }
    // Every eighth column's number above it.
    for (int32_t column = 0; column < columns; column += 8) {
        // Numbers go at columns 0, 8, 16 and onward, just under the band's top margin.
        canvas.print(TextFont::Negative, column, picture.x + column * kMapCell,
                     band.y + kMapMargin + 1);
    }
}

}  // namespace editor
