/*
 * Turns a proof's flightplan into marks for a map of the level: the pixels the robot's box covers
 * frame by frame, scaled into a picture, the top and bottom of that cover over a span of columns,
 * and the post across the narrowest frame.
 */
#include "pilot/WayCover.h"

#include <algorithm>

#include "world/Wrapping.h"

namespace pilot {

std::vector<uint8_t> wayCover(const Flightplan& plan, const Rect& box, int32_t width,
                              int32_t height, Scale scale) {
    // Without a positive over and under, every size scales to 0, so the result is an empty
    // picture.
    const bool scaled = scale.over > 0 && scale.under > 0;
    const auto to = [&](int32_t levelPixel) {
        return scaled ? static_cast<int32_t>(int64_t{levelPixel} * scale.over / scale.under) : 0;
    };
    const int32_t pictureWidth = width > 0 ? to(width) : 0;
    const int32_t pictureHeight = height > 0 ? to(height) : 0;
    std::vector<uint8_t> covered(
        static_cast<size_t>(pictureWidth) * static_cast<size_t>(pictureHeight), 0);
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        return covered;
    }
    std::vector<int32_t> columns;  // the picture's columns under the box, in one frame
    for (const FrameView& view : plan.frames) {
        const int32_t left = box.x + view.levelX;
        columns.clear();
        // Each level pixel across the box is wrapped into the level's width, then scaled;
        // shrinking maps neighbours onto one picture column, and repeats in a row are kept once.
        for (int32_t dx = 0; dx < box.w; ++dx) {
            const int32_t x = to(wrapIndex(int64_t{left} + dx, width));
            if (columns.empty() || columns.back() != x) {
                columns.push_back(x);
            }
        }
        // The robots of one frame stand one above another: their boxes make a few runs of y.
        size_t i = 0;
        while (i < view.throughY.size()) {
            const int32_t top = view.throughY[i];
            int32_t bottom = top + box.h;
            // Boxes that touch or overlap join into one run: with box.h 10, heights 5, 12 and 40
            // give runs 5 to 22 and 40 to 50.
            for (++i; i < view.throughY.size() && view.throughY[i] <= bottom; ++i) {
                bottom = std::max(bottom, view.throughY[i] + box.h);
            }
            const int32_t from = std::max(top, 0);
            const int32_t until = std::min(bottom, height);
            if (from >= until) {
                continue;
            }
            for (int32_t y = to(from); y <= to(until - 1); ++y) {
                uint8_t* row = covered.data() + static_cast<size_t>(y) * pictureWidth;
                for (const int32_t x : columns) {
                    row[x] = 1;
                }
            }
        }
    }
    return covered;
}

Rows wayRowsIn(const std::vector<uint8_t>& cover, int32_t width, int32_t height, int32_t x,
               int32_t w) {
    // Starting at top = height and bottom = -1 leaves top above bottom when no pixel in the span
    // is covered.
    Rows rows{height, -1};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t i = std::max(x, 0); i < std::min(x + w, width); ++i) {
            if (cover[static_cast<size_t>(y) * width + i] != 0) {
                rows.top = std::min(rows.top, y);
                rows.bottom = std::max(rows.bottom, y);
            }
        }
    }
    return rows;
}

Post narrowestPost(const Flightplan& plan, const Rect& box, int32_t width) {
    Post post;
    if (plan.narrowestFrame < 0 || static_cast<size_t>(plan.narrowestFrame) >= plan.frames.size() ||
        width <= 0) {
        return post;
    }
    const FrameView& view = plan.frames[static_cast<size_t>(plan.narrowestFrame)];
    if (view.throughY.empty()) {
        return post;
    }
    post.shown = true;
    // The box's centre, moved by the frame's levelX and wrapped into width: box.x 100, w 20,
    // levelX 30 give 140. The post reaches 6 pixels past the first and last heights.
    post.x = wrapIndex(int64_t{box.x} + box.w / 2 + view.levelX, width);
    post.top = view.throughY.front() - 6;
    post.bottom = view.throughY.back() + box.h + 6;
    return post;
}

}  // namespace pilot
