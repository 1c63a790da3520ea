// What a map of a proved level marks over its cave, read off the proof: the way through, as the
// pixels the robot covers in the flights that go on, and how high it runs across a column. The
// checker's map and the studio's map both draw from these.
#pragma once

#include <cstdint>
#include <vector>

#include "pilot/Pilot.h"
#include "world/Rect.h"

namespace pilot {

// How a picture of the level is scaled: `over` of its pixels for `under` of the level's.
struct Scale {
    int32_t over = 1;
    int32_t under = 1;
};

// The pixels of a level `width` by `height` pixels that the robot's box (`box`, where every
// round starts) covers in some flight of `plan` that goes on to its last frame flown, round the
// level and back as the flights go round it: row by row from the top, 1 where covered. In a
// picture at `scale` (width * over / under pixels wide), a pixel is covered when a level pixel
// under it is.
std::vector<uint8_t> wayCover(const Flightplan& plan, const Rect& box, int32_t width,
                              int32_t height, Scale scale = {});

// The rows of pixels the way covers between x and x + w: its top and bottom, or, where it
// covers none of them, top greater than bottom.
struct Rows {
    int32_t top = 0;
    int32_t bottom = -1;
};
Rows wayRowsIn(const std::vector<uint8_t>& cover, int32_t width, int32_t height, int32_t x,
               int32_t w);

// Where a passable way is narrowest: the post across it at x (in the level's pixels), over the
// height the flights that go on take there, from top to bottom. None for a plan without a
// narrowest point.
struct Post {
    bool shown = false;
    int32_t x = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};
Post narrowestPost(const Flightplan& plan, const Rect& box, int32_t width);

}  // namespace pilot
