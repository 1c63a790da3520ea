#include "Probe.h"

namespace probe {

// A copy of the shot with the rectangle (clipped to the window) showing the background.
int cover(const char* shotFile, const char* outFile, int left, int top, int w, int h) {
    Picture shot;
    Picture paper;
    if (!loadShot(shotFile, shot) || !loadPicture("data/images/sprites/paper.png", paper)) {
        return 1;
    }
    for (int y = std::max(top, 0); y < std::min(top + h, kHeight); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + w, kWidth); ++x) {
            shot.pixels[static_cast<size_t>(y) * kWidth + x] = paper.at(x % paper.w, y % paper.h);
        }
    }
    if (!savePicture(shot, outFile)) {
        std::fprintf(stderr, "cannot write %s\n", outFile);
        return 1;
    }
    return 0;
}

}  // namespace probe
