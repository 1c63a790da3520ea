/*
 * Draws into an RGB byte buffer, three bytes per pixel, row by row, through set(), which drops any
 * pixel outside the canvas, so shapes may reach past the edges. get() returns kMagenta outside, so
 * the picture reads as surrounded by transparency. Shapes fill by testing pixel centres over a
 * bounding box. surround() and halo() judge from the picture as it was before they paint, so their
 * own strokes never widen them, and the blits copy non-magenta pixels only.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace asset_gen {

// Each channel is from + (to - from) * t, rounded to nearest and clamped to 0..255, so a t outside
// 0..1 still gives a valid byte; 0 to 255 at t = 0.5 gives 127.5, rounded to 128.
Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        const double value = from + (to - from) * t;
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Negative sizes become 0, giving an empty buffer; the byte count is multiplied in size_t rather
// than int.
Canvas::Canvas(int width, int height, Rgb background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
    fill(background);
}

Rgb Canvas::get(int x, int y) const {
    if (!contains(x, y)) {
        return kMagenta;
    }
    // Row-major index: pixel (x, y) starts at byte (y * width + x) * 3, so (2, 1) on a 4-wide
    // canvas starts at 18.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2]};
}

void Canvas::set(int x, int y, Rgb colour) {
    if (!contains(x, y)) {
        return;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    bytes_[at] = colour.r;
    bytes_[at + 1] = colour.g;
    bytes_[at + 2] = colour.b;
}

void Canvas::fill(Rgb colour) {
    fillRect(0, 0, width_, height_, colour);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgb colour) {
    // Clipped to the canvas first; a zero or negative w or h leaves right <= left or bottom <= top
    // and draws nothing.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + w, width_);
    const int bottom = std::min(y + h, height_);
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            set(px, py, colour);
        }
    }
}

void Canvas::frameRect(int x, int y, int w, int h, Rgb colour) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // Top, bottom, left and right strips one pixel thick; with w or h of 1 they overlap into a
    // filled line.
    fillRect(x, y, w, 1, colour);
    fillRect(x, y + h - 1, w, 1, colour);
    fillRect(x, y, 1, h, colour);
    fillRect(x + w - 1, y, 1, h, colour);
}

void Canvas::fillRoundedRect(int x, int y, int w, int h, double radius, Rgb colour) {
    // The radius is capped at half the smaller side: w = 10, h = 4 with radius 5 uses 2, giving
    // fully round ends.
    const double r = std::min({radius, w / 2.0, h / 2.0});
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            // Distance of the pixel centre from the rectangle shrunk by the radius.
            const double cx = px + 0.5;
            const double cy = py + 0.5;
            // dx and dy are 0 for a centre inside the rectangle shrunk by r, so those pixels
            // always pass; beyond it they are the distance on each axis, making each corner a
            // circle of radius r. A radius of 0 gives the plain rectangle.
            const double dx = std::max({x + r - cx, 0.0, cx - (x + w - r)});
            const double dy = std::max({y + r - cy, 0.0, cy - (y + h - r)});
            if (dx * dx + dy * dy <= r * r) {
                set(px, py, colour);
            }
        }
    }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // Integer Bresenham: error tracks dx + dy with dy stored negative, and one pass may step both
    // axes; (0, 0) to (2, 1) sets (0, 0), (1, 1) and (2, 1).
    int error = dx + dy;
    while (true) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) {
            return;
        }
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void Canvas::thickLine(PointF a, PointF b, double width, Rgb colour) {
    const double half = width / 2.0;
    // The box is widened by half the width on each side so no pixel within reach of an end is
    // missed.
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x) - half));
    const int right = static_cast<int>(std::ceil(std::max(a.x, b.x) + half));
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y) - half));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y) + half));
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double length2 = vx * vx + vy * vy;
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const double cx = px + 0.5 - a.x;
            const double cy = py + 0.5 - a.y;
            // t is the pixel centre's projection onto the segment, clamped to 0..1 so the nearest
            // point never passes an end and both ends come out round; a zero-length segment uses
            // a, giving a disc of radius width / 2.
            const double t =
                length2 > 0.0 ? std::clamp((cx * vx + cy * vy) / length2, 0.0, 1.0) : 0.0;
            const double ex = cx - t * vx;
            const double ey = cy - t * vy;
            if (ex * ex + ey * ey <= half * half) {
                set(px, py, colour);
            }
        }
    }
}

void Canvas::disc(PointF centre, double radius, Rgb colour) {
    const int left = static_cast<int>(std::floor(centre.x - radius));
    const int right = static_cast<int>(std::ceil(centre.x + radius));
    const int top = static_cast<int>(std::floor(centre.y - radius));
    const int bottom = static_cast<int>(std::ceil(centre.y + radius));
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const double dx = px + 0.5 - centre.x;
            const double dy = py + 0.5 - centre.y;
            if (dx * dx + dy * dy <= radius * radius) {
                set(px, py, colour);
            }
        }
    }
}

void Canvas::fillPolygon(const std::vector<PointF>& corners, Rgb colour) {
    if (corners.size() < 3) {
        return;
    }
    double minX = corners[0].x;
    double maxX = corners[0].x;
    double minY = corners[0].y;
    double maxY = corners[0].y;
    for (const PointF& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // The corners' bounding box, clipped to the canvas before the scan so pixels outside are never
    // tested.
    const int top = std::max(static_cast<int>(std::floor(minY)), 0);
    const int bottom = std::min(static_cast<int>(std::ceil(maxY)), height_);
    const int left = std::max(static_cast<int>(std::floor(minX)), 0);
    const int right = std::min(static_cast<int>(std::ceil(maxX)), width_);
    for (int py = top; py < bottom; ++py) {
        const double cy = py + 0.5;
        for (int px = left; px < right; ++px) {
            const double cx = px + 0.5;
            bool inside = false;
            // Even-odd crossing count: j trails i, starting at the last corner, so each edge from
            // corner j to corner i is tested once, the closing edge included.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const PointF& p = corners[i];
                const PointF& q = corners[j];
                // An edge counts only when it spans the centre's row, which rules out horizontal
                // edges and with them a zero divisor q.y - p.y; the centre must also lie left of
                // the crossing.
                if ((p.y > cy) != (q.y > cy) && cx < p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y)) {
                    inside = !inside;
                }
            }
            if (inside) {
                set(px, py, colour);
            }
        }
    }
}

void Canvas::surround(Rgb colour) {
    // Reading from this copy keeps pixels painted in this pass from counting as drawn, which would
    // spread the outline across the canvas.
    const Canvas before = *this;
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            if (before.get(px, py) != kMagenta) {
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    touches = before.get(px + dx, py + dy) != kMagenta;
                }
            }
            if (touches) {
                set(px, py, colour);
            }
        }
    }
}

void Canvas::halo(Rgb colour, double radius) {
    if (radius <= 0.0) {
        return;
    }
    // reach is the largest whole step that fits in the radius. With radius 1.5: reach 1, far 2,
    // limit 2.25, so a diagonal neighbour at 1 + 1 = 2 is painted, matching surround().
    const int reach = static_cast<int>(std::floor(radius));
    const int far = reach + 1;  // "farther than the radius"
    const std::size_t w = static_cast<std::size_t>(width_);
    // For every pixel, the rows to the nearest drawn pixel of its own column, up to `far`.
    std::vector<int> rows(w * static_cast<std::size_t>(height_), far);
    for (int px = 0; px < width_; ++px) {
        int distance = far;
        for (int py = 0; py < height_; ++py) {
            // Top-down pass: the distance to the nearest drawn pixel above, 0 on a drawn pixel,
            // counting up and capped at far.
            distance = get(px, py) != kMagenta ? 0 : std::min(distance + 1, far);
            rows[py * w + px] = distance;
        }
        distance = far;
        // Bottom-up pass keeps the smaller of that and the distance to the nearest drawn pixel
        // below.
        for (int py = height_ - 1; py >= 0; --py) {
            distance = get(px, py) != kMagenta ? 0 : std::min(distance + 1, far);
            int& nearest = rows[py * w + px];
            nearest = std::min(nearest, distance);
        }
    }
    // Then the nearest drawn pixel of any column within reach.
    const double limit = radius * radius;
    // Painting waits until the scan ends so new halo pixels are not read as drawn by later ones.
    std::vector<std::pair<int, int>> painted;
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            if (get(px, py) != kMagenta) {
                continue;
            }
            const int left = std::max(px - reach, 0);
            const int right = std::min(px + reach, width_ - 1);
            // Only the nearest drawn pixel of each column qx matters, as any other in that column
            // is further; the first column with one in range settles the pixel.
            for (int qx = left; qx <= right; ++qx) {
                const int dy = rows[py * w + qx];
                const int dx = qx - px;
                if (dy < far && dx * dx + dy * dy <= limit) {
                    painted.emplace_back(px, py);
                    break;
                }
            }
        }
    }
    for (const auto& [px, py] : painted) {
        set(px, py, colour);
    }
}

void Canvas::blit(const Canvas& source, int x, int y) {
    for (int py = 0; py < source.height(); ++py) {
        for (int px = 0; px < source.width(); ++px) {
            const Rgb colour = source.get(px, py);
            // Magenta source pixels are skipped, keeping what lies beneath; set() clips the
            // destination.
            if (colour != kMagenta) {
                set(x + px, y + py, colour);
            }
        }
    }
}

void Canvas::blitScaled(const Canvas& source, int x, int y, int scale) {
    for (int py = 0; py < source.height(); ++py) {
        for (int px = 0; px < source.width(); ++px) {
            const Rgb colour = source.get(px, py);
            if (colour != kMagenta) {
                // Each source pixel fills a scale by scale block at (x + px * scale, y + py *
                // scale); a scale of 0 or less draws nothing.
                fillRect(x + px * scale, y + py * scale, scale, scale, colour);
            }
        }
    }
}

}  // namespace asset_gen
