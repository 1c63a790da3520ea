/*
 * Bit-set helpers over arrays of 64-bit words: bit i is bit i%64 of word i/64. takeShifted moves a
 * whole set by a signed offset, word by word. setRange, any and countOf fill and inspect a set.
 * roomAround measures the gap-free run of set bits on each side of one bit, using the two run
 * scanners.
 */
#include "pilot/HeightBits.h"

#include <algorithm>

namespace pilot::bits {

void takeShifted(uint64_t* out, int32_t outWords, const uint64_t* in, int32_t inWords,
                 int32_t by) {
    // Bit i of out is bit i + by of in: word j of out starts at in's bit 64 j + by.
    const int32_t wordShift = by >= 0 ? by / 64 : -((-by + 63) / 64);
    const int32_t bitShift = by - wordShift * 64;  // 0..63
    auto word = [&](int32_t k) -> uint64_t {
        return k >= 0 && k < inWords ? in[k] : uint64_t{0};
    };
    for (int32_t j = 0; j < outWords; ++j) {
        const int32_t k = j + wordShift;
        // A separate branch is needed because shifting a 64-bit word by 64 is undefined.
        if (bitShift == 0) {
            out[j] = word(k);
        } else {
            out[j] = (word(k) >> bitShift) | (word(k + 1) << (64 - bitShift));
        }
    }
}

void setRange(uint64_t* words, int32_t count, int32_t from, int32_t to) {
    // If from ends up past to after clipping, nothing is set.
    from = std::max(from, 0);
    to = std::min(to, count - 1);
    for (int32_t i = from; i <= to; ++i) {
        set(words, i);
    }
}

bool any(const uint64_t* words, int32_t count) {
    // Whole words are read, so bits past count in the last word must be clear.
    for (int32_t w = 0; w < wordsFor(count); ++w) {
        if (words[w] != 0) {
            return true;
        }
    }
    return false;
}

int32_t countOf(const uint64_t* words, int32_t count) {
    int32_t n = 0;
    for (int32_t w = 0; w < wordsFor(count); ++w) {
        n += __builtin_popcountll(words[w]);
    }
    return n;
}

namespace {

// How many bits from i on, upwards (towards higher indices), are set without a gap; the bits
// past bitCount are clear.
int32_t runUpwards(const uint64_t* words, int32_t bitCount, int32_t i) {
    int32_t run = 0;
    while (i < bitCount) {
        // The shift brings bit i to position 0, and inverting makes the first clear bit the lowest
        // one, which ctz finds.
        const uint64_t clear = ~(words[i >> 6] >> (i & 63));
        const int32_t inWord = 64 - (i & 63);
        const int32_t ones = clear == 0 ? inWord : std::min(inWord, __builtin_ctzll(clear));
        run += ones;
        i += ones;
        // The run continues into the next word only if the rest of this word was all set.
        if (ones < inWord) {
            break;
        }
    }
    return run;
}

// The same downwards.
int32_t runDownwards(const uint64_t* words, int32_t i) {
    int32_t run = 0;
    while (i >= 0) {
        const int32_t above = 63 - (i & 63);
        // Shifting left puts bit i at bit 63, so clz counts the set bits from i downwards.
        const uint64_t clear = ~(words[i >> 6] << above);
        const int32_t inWord = (i & 63) + 1;
        const int32_t ones = clear == 0 ? inWord : std::min(inWord, __builtin_clzll(clear));
        run += ones;
        i -= ones;
        if (ones < inWord) {
            break;
        }
    }
    return run;
}

}  // namespace

int32_t roomAround(const uint64_t* words, int32_t bitCount, int32_t i) {
    if (i < 0 || i >= bitCount || !test(words, i)) {
        return 0;
    }
    // For example, with bits 3..9 set and i = 5, the run upwards is 5 and the run downwards is 3,
    // so the result is 3.
    return std::min(runUpwards(words, bitCount, i), runDownwards(words, i));
}

}  // namespace pilot::bits
