/*
 * Turns frame counts into columns flown, and formats counts with thousands marks for the messages
 * shown on screen and on the console.
 */
#include "play/Distance.h"

#include "flight/Flight.h"
#include "world/Playfield.h"

namespace play {

int32_t columnsFlown(int64_t frames) {
    if (frames <= 0) {
        return 0;
    }
    // The scroll constant is negated to get a positive distance: at 8 pixels a frame and 64-pixel
    // tiles, 100 frames give 800 pixels, which is 12 columns with the remainder dropped.
    const int64_t pixels = frames * -flight::kScrollPerFrame;
    const int64_t columns = pixels / playfield::kTileSize;
    return columns > INT32_MAX ? INT32_MAX : static_cast<int32_t>(columns);
}

std::string withThousands(int64_t count) {
    const bool negative = count < 0;
    std::string digits = std::to_string(count);
    // The sign is removed before grouping, so no comma can follow it, and it is put back at the
    // end.
    if (negative) {
        digits.erase(0, 1);
    }
    std::string marked;
    const size_t length = digits.size();
    for (size_t i = 0; i < length; ++i) {
        // A comma goes before each digit whose count of remaining digits is a multiple of three:
        // for 1234567 (length 7), before index 1 and index 4.
        if (i > 0 && (length - i) % 3 == 0) {
            marked += ',';
        }
        marked += digits[i];
    }
    return negative ? "-" + marked : marked;
}

std::string columnsText(int64_t columns) {
    return withThousands(columns) + (columns == 1 ? " column" : " columns");
}

std::string crashedText(int64_t columns, int64_t best) {
    return "Crashed! " + columnsText(columns) + " (best " + withThousands(best) + ")";
}

std::string roundLine(int64_t round, int64_t columns, int64_t best) {
    return "Round " + withThousands(round) + ": " + columnsText(columns) + ", best " +
           withThousands(best);
}

}  // namespace play
