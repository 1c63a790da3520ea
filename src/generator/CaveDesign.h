// One cave drawn from a seed: roof and floor that rise and fall, narrow and widen, with
// stalactites, stalagmites, hanging and standing walls, islands and curves, around whatever
// columns an author has built already. How tight the cave is follows one number, so that the
// generator can steer a design toward a grade; whether it is passable, and how hard, only the
// proof says.
#pragma once

#include <cstdint>

#include "generator/Cave.h"

namespace generator {

// A small random number generator whose numbers are the same on every machine (splitmix64).
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // A whole number from `low` to `high`, both included.
    int32_t between(int32_t low, int32_t high);
    // True `percent` times in a hundred.
    bool chance(int32_t percent) { return between(0, 99) < percent; }

private:
    uint64_t state_;
};

// How tight a design is: 0 the roomiest cave, kTightest the tightest.
constexpr int32_t kTightest = 1000;

struct Design {
    bool made = false;
    Cave cave;
    // When the author's own rock closes the cave, its column; else -1.
    int32_t blockedColumn = -1;
    // When this seed's shapes don't fit: the author's column beside the stretch they didn't fit
    // into, the one with the narrower opening (-1 for a whole cave).
    int32_t troubleColumn = -1;
};

// Fills every empty column of `author` (a column that holds no tile) with cave that joins the
// author's columns on both sides; the author's columns stay as they are. All empty: a whole
// cave, roomy where the robot starts (flight::kStartColumn). `made` is false when this seed's
// shapes don't fit together (another seed may), or when the author's rock closes the cave.
Design designCave(const Cave& author, uint64_t seed, int32_t tightness);

// A closed column of the author's: rock from the top to the bottom at one of its edges. -1 when
// there is none.
int32_t closedColumn(const Cave& author);

}  // namespace generator
