#pragma once

#include <cstdint>

// Positions and sizes come from data files and can hold any 32-bit value. Sums and products
// of such values wrap around in two's complement instead of overflowing, so that a strange
// file gives strange positions, never undefined behaviour.
inline int32_t wrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t wrappingMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// `value` counted round a ring of `count` places, into 0 to count - 1, whatever its sign;
// 0 for a ring without places. The level repeats endlessly, so its columns and pixels are such
// rings.
inline int32_t wrapIndex(int64_t value, int32_t count) {
    if (count <= 0) {
        return 0;
    }
    const int64_t wrapped = value % count;
    return static_cast<int32_t>(wrapped < 0 ? wrapped + count : wrapped);
}
