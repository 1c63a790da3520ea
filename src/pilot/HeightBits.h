// Sets of the robot's heights, one bit a height, kept in 64-bit words: the searches over every
// height at once move whole sets by a speed with a shift.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pilot::bits {

constexpr int32_t wordsFor(int32_t count) {
    return count <= 0 ? 0 : (count + 63) / 64;
}

inline bool test(const uint64_t* words, int32_t i) {
    return ((words[i >> 6] >> (i & 63)) & 1u) != 0;
}

inline void set(uint64_t* words, int32_t i) {
    words[i >> 6] |= uint64_t{1} << (i & 63);
}

// out[i] = in[i + by] for the out bits, 0 where i + by lies outside in's `inWords` words.
void takeShifted(uint64_t* out, int32_t outWords, const uint64_t* in, int32_t inWords,
                 int32_t by);

// Bits from..to (both included) set in `words`, clipped to `count` bits.
void setRange(uint64_t* words, int32_t count, int32_t from, int32_t to);

bool any(const uint64_t* words, int32_t count);
int32_t countOf(const uint64_t* words, int32_t count);

// How many bits on from i, upwards and downwards, are set without a gap, i itself included:
// the smaller of the two. 0 when i is clear.
int32_t roomAround(const uint64_t* words, int32_t bitCount, int32_t i);

}  // namespace pilot::bits
