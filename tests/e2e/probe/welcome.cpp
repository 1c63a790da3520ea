/*
 * Checks that a shot shows the welcome picture, or the sprite that SCREEN_PROBE_WELCOME names,
 * laid over the paper background. Each window pixel must equal the picture's pixel. Where that
 * pixel is transparent or lies past the picture's edge, it must equal the paper, which is tiled
 * from the window's top-left corner. Returns 1 on a load failure or on any mismatch, printing the
 * count and the first mismatch in row order.
 */
#include "Probe.h"

namespace probe {

int welcome(const char* shotFile) {
    Picture shot;
    Picture paper;
    Picture front;
    const char* picture = std::getenv("SCREEN_PROBE_WELCOME");
    const std::string frontFile = std::string("data/images/sprites/") +
                                  (picture != nullptr ? picture : "welcomeScreen") + ".png";
    if (!loadShot(shotFile, shot) || !loadPicture("data/images/sprites/paper.png", paper) ||
        !loadPicture(frontFile, front)) {
        return 1;
    }
    long wrong = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t f = front.inside(x, y) ? front.at(x, y) : kTransparent;
            const uint32_t expected = f == kTransparent ? paper.at(x % paper.w, y % paper.h) : f;
            if (shot.at(x, y) != expected) {
                if (wrong++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    if (wrong != 0) {
        std::fprintf(stderr, "%ld pixels differ from the welcome picture, first at %d, %d\n", wrong,
                     firstX, firstY);
        return 1;
    }
    return 0;
}

}  // namespace probe
