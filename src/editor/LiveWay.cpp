#include "editor/LiveWay.h"

#include <algorithm>
#include <ostream>

#include "canvas/Canvas.h"
#include "canvas/Colours.h"
#include "flight/Flight.h"
#include "pilot/PersonGrade.h"
#include "world/Wrapping.h"

namespace editor {

void LiveWay::watch(uint64_t edits, const Physics& physics, const Entity& robot,
                    const Level& level) {
    if (started_ && edits == provenEdits_) {
        return;
    }
    started_ = true;
    provenEdits_ = edits;
    proof_.prove(physics, robot, level);
}

bool LiveWay::takeNews(std::ostream& out) {
    Way fresh;
    if (!proof_.takeVerdict(fresh)) {
        return false;
    }
    way_ = std::move(fresh);
    known_ = true;
    const std::string verdict = verdictText(way_);
    if (verdict == written_) {
        return false;
    }
    written_ = verdict;
    // The status block before it ends without a line end.
    out << '\n' << verdict << std::endl;
    return true;
}

bool LiveWay::finish(std::ostream& out) {
    proof_.finish();
    return takeNews(out);
}

std::string LiveWay::statusText() const {
    if (!known_) {
        return "Way: proving...";
    }
    return editor::statusText(way_) + (proving() ? " (proving...)" : "");
}

std::string LiveWay::reasonText() const {
    return known_ && !way_.passable && !way_.reason.empty() ? "Why: " + way_.reason : "";
}

void LiveWay::drawCrashCells(Canvas& canvas, const Placement& placement, const Level& level) const {
    const int32_t columns = level.getColumns();
    if (!known_ || way_.passable || columns <= 0) {
        return;
    }
    // Each cell the last flights crash into, framed and crossed as the checker's map marks it,
    // on a dark edge.
    const Canvas::Pixel crash = canvas.pixelOf(colours::kCrash);
    const Canvas::Pixel dark = canvas.pixelOf(colours::kBlockedEdge);
    for (const flight::Cell& cell : way_.crashCells) {
        const int32_t x = screenXOf(placement, cell.column, columns);
        const int32_t y = cell.row * kCellSize;
        for (const bool shadow : {true, false}) {
            const int32_t grow = shadow ? 1 : 0;
            const Canvas::Pixel colour = shadow ? dark : crash;
            canvas.fillBox(x - grow, y - grow, kCellSize + 2 * grow, 4 + 2 * grow, colour);
            canvas.fillBox(x - grow, y + kCellSize - 4 - grow, kCellSize + 2 * grow, 4 + 2 * grow,
                           colour);
            canvas.fillBox(x - grow, y - grow, 4 + 2 * grow, kCellSize + 2 * grow, colour);
            canvas.fillBox(x + kCellSize - 4 - grow, y - grow, 4 + 2 * grow, kCellSize + 2 * grow,
                           colour);
            for (int32_t i = 6; i < kCellSize - 6; ++i) {
                canvas.fillBox(x + i - 1 - grow, y + i - 1 - grow, 3 + 2 * grow, 3 + 2 * grow,
                               colour);
                canvas.fillBox(x + kCellSize - i - 2 - grow, y + i - 1 - grow, 3 + 2 * grow,
                               3 + 2 * grow, colour);
            }
        }
    }
}

void LiveWay::draw(Canvas& canvas, const Placement& placement, const Level& level) const {
    if (!shown || !known_) {
        return;
    }
    const int32_t columns = level.getColumns();
    const int32_t levelWidth = columns * kCellSize;
    if (levelWidth <= 0) {
        return;
    }
    const int32_t height = level.getRows() * kCellSize;
    drawCrashCells(canvas, placement, level);

    // The path: a bright line on a dark edge, so that it shows over rock and paper alike. Frame
    // f of the flight meets the level scrolled 8 f pixels on from its own column 0. A graded
    // level's line takes the colour of how many flights with human timing are still alive in
    // the column it crosses: green, through amber, to red.
    const Canvas::Pixel plainLine = canvas.pixelOf(colours::kWay);
    const Canvas::Pixel edge = canvas.pixelOf(colours::kWayShadow);
    const int32_t step = -flight::kScrollPerFrame;
    const bool graded = way_.alivePerMille.size() == static_cast<size_t>(columns);
    auto lineAt = [&](int64_t ownX) {
        if (!graded) {
            return plainLine;
        }
        const int32_t column = wrapIndex(ownX, levelWidth) / kCellSize;
        const pilot::WayShade shade =
            pilot::wayShade(way_.alivePerMille[static_cast<size_t>(column)]);
        return canvas.pixelOf(Colour{shade.r, shade.g, shade.b});
    };
    // Where the path crosses the tightest column: its highest and lowest centre.
    int32_t tightTop = height;
    int32_t tightBottom = -1;
    for (const bool shadow : {true, false}) {
        for (size_t f = 1; f < way_.centreY.size(); ++f) {
            const int64_t ownX = int64_t{way_.startX} + step * static_cast<int64_t>(f - 1);
            const int32_t x0 = screenXOfPixel(placement, ownX, columns);
            const int32_t y0 = way_.centreY[f - 1];
            const int32_t y1 = way_.centreY[f];
            if (!shadow && way_.tightestColumn >= 0 &&
                wrapIndex(ownX, levelWidth) / kCellSize == way_.tightestColumn) {
                tightTop = std::min({tightTop, y0, y1});
                tightBottom = std::max({tightBottom, y0, y1});
            }
            if (x0 < -step || x0 > playfield::kScreenWidth) {
                continue;
            }
            const Canvas::Pixel line = shadow ? edge : lineAt(ownX);
            // Each of the segment's columns of pixels, from the height before to the next.
            for (int32_t i = 0; i < step; ++i) {
                const int32_t from = y0 + (y1 - y0) * i / step;
                const int32_t to = y0 + (y1 - y0) * (i + 1) / step;
                const int32_t top = std::min(from, to);
                const int32_t bottom = std::max(from, to);
                if (shadow) {
                    canvas.fillBox(x0 + i - 2, top - 2, 5, bottom - top + 5, edge);
                } else {
                    canvas.fillBox(x0 + i - 1, top - 1, 3, bottom - top + 3, line);
                }
            }
        }
    }

    // Brackets round the path where a graded level is tightest.
    if (way_.passable && way_.tightestColumn >= 0 && tightBottom >= tightTop) {
        const int32_t x = screenXOf(placement, way_.tightestColumn, columns);
        const pilot::WayShade tight = pilot::wayShade(0);
        const Canvas::Pixel bracket = canvas.pixelOf(Colour{tight.r, tight.g, tight.b});
        const int32_t top = std::max(tightTop - 40, 0);
        const int32_t bottom = std::min(tightBottom + 40, height);
        for (const bool shadow : {true, false}) {
            const int32_t grow = shadow ? 1 : 0;
            const Canvas::Pixel colour = shadow ? edge : bracket;
            canvas.fillBox(x + 2 - grow, top - grow, 4 + 2 * grow, bottom - top + 2 * grow, colour);
            canvas.fillBox(x + kCellSize - 6 - grow, top - grow, 4 + 2 * grow,
                           bottom - top + 2 * grow, colour);
            for (const int32_t y : {top, bottom - 4}) {
                canvas.fillBox(x + 2 - grow, y - grow, 14 + 2 * grow, 4 + 2 * grow, colour);
                canvas.fillBox(x + kCellSize - 16 - grow, y - grow, 14 + 2 * grow, 4 + 2 * grow,
                               colour);
            }
        }
    }

    // A post where the way is narrowest, across the way's height there.
    if (way_.passable && way_.narrowestColumn >= 0) {
        const int32_t x = screenXOf(placement, way_.narrowestColumn, columns) + kCellSize / 2;
        const Canvas::Pixel post = canvas.pixelOf(colours::kNarrowest);
        canvas.fillBox(x - 3, 0, 7, height, edge);
        canvas.fillBox(x - 1, 2, 3, height - 4, post);
        for (int32_t y = 0; y < height; y += kCellSize) {
            canvas.fillBox(x - 6, y + kCellSize / 2 - 1, 13, 3, post);
        }
    }
}

}  // namespace editor
