// How far a round got, and the words the player's game says it in.
#pragma once

#include <cstdint>
#include <string>

namespace play {

// The columns of the cave that scrolled past in `frames` playing frames: the level moves 8
// pixels a frame and a column is 64 wide, so one column every 8 frames.
int32_t columnsFlown(int64_t frames);

// A count with its thousands marked: 1020 as "1,020", 1234567 as "1,234,567".
std::string withThousands(int64_t count);

// "1 column", "312 columns".
std::string columnsText(int64_t columns);

// After a crash, on the screen: "Crashed! 312 columns (best 1,020)".
std::string crashedText(int64_t columns, int64_t best);

// The console's line for a round: "Round 3: 312 columns, best 1,020".
std::string roundLine(int64_t round, int64_t columns, int64_t best);

}  // namespace play
