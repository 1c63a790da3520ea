/*
 * Checks the play module's distance helpers: frames flown become whole columns at eight frames a
 * column, counts get comma thousands marks, and the crash and round texts are built from those
 * counts.
 */
#include "play/Distance.h"

#include <gtest/gtest.h>

namespace {

TEST(Distance, OneColumnEveryEightPlayingFrames) {
    struct Case {
        int64_t frames;
        int32_t columns;
    };
    // The quotient is truncated, so 2496 / 8 gives 312; negative frames give 0, and 2^40 frames,
    // whose 2^37 columns exceed 32 bits, give INT32_MAX rather than a wrapped value.
    for (const Case& c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{16, 2},
                          Case{2496, 312}, Case{-5, 0}, Case{int64_t{1} << 40, INT32_MAX}}) {
        EXPECT_EQ(play::columnsFlown(c.frames), c.columns) << c.frames << " frames";
    }
}

TEST(Distance, ThousandsAreMarked) {
    struct Case {
        int64_t count;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1020, "1,020"},
          Case{123456, "123,456"}, Case{1234567, "1,234,567"}, Case{-4321, "-4,321"}}) {
        EXPECT_EQ(play::withThousands(c.count), c.text);
    }
}

TEST(Distance, TheWordsOfACrashAndOfARound) {
    EXPECT_EQ(play::crashedText(312, 1020), "Crashed! 312 columns (best 1,020)");
    // A count of one takes the singular word.
    EXPECT_EQ(play::crashedText(1, 1), "Crashed! 1 column (best 1)");
    EXPECT_EQ(play::roundLine(3, 312, 1020), "Round 3: 312 columns, best 1,020");
    EXPECT_EQ(play::roundLine(1, 0, 0), "Round 1: 0 columns, best 0");
}

}  // namespace
