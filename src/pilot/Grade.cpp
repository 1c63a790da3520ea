/*
 * Turns a count of flights that get through (out of kPersonFlights) into a grade, converts grades
 * to words and back, writes a verdict as one sentence, and picks the colour for a stretch of the
 * way. gradeNamed finds a grade by comparing against gradeName, so the two always agree. wayShade
 * blends linearly between three colour stops placed at the grade thresholds, scaled to flights in
 * a thousand.
 */
#include "pilot/Grade.h"

#include <iterator>

namespace pilot {

// Thresholds are tried from the highest down, so the first one reached decides. For example, 71
// misses 90 but meets 60, giving Fair; exactly 25 gives Hard; anything below 25, negatives
// included, gives Expert.
Grade gradeFor(int32_t flightsThrough) {
    if (flightsThrough >= kEasyFrom) {
        return Grade::Easy;
    }
    if (flightsThrough >= kFairFrom) {
        return Grade::Fair;
    }
    if (flightsThrough >= kHardFrom) {
        return Grade::Hard;
    }
    return Grade::Expert;
}

const char* gradeName(Grade grade) {
    switch (grade) {
        case Grade::Easy:
            return "easy";
        case Grade::Fair:
            return "fair";
        case Grade::Hard:
            return "hard";
        case Grade::Expert:
            // Expert breaks out to the shared return, so every path returns a name, even for a
            // value outside the four.
            break;
    }
    return "expert";
}

bool gradeNamed(const std::string& name, Grade& grade) {
    // The comparison is exact and case-sensitive, so "Easy" is rejected.
    for (const Grade g : {Grade::Easy, Grade::Fair, Grade::Hard, Grade::Expert}) {
        if (name == gradeName(g)) {
            grade = g;
            return true;
        }
    }
    return false;
}

std::string describe(const PersonVerdict& verdict) {
    std::string text = std::string(gradeName(verdict.grade)) + " (" +
                       std::to_string(verdict.through) + " of " +
                       std::to_string(kPersonFlights) +
                       " flights with human timing get through)";
    if (verdict.tightestColumn >= 0) {
        text += ", tightest at column " + std::to_string(verdict.tightestColumn);
    }
    return text;
}

WayShade wayShade(int32_t alivePerMille) {
    // The grade's thresholds, in flights of a thousand, and the colour at each.
    struct Stop {
        int32_t alive;
        WayShade shade;
    };
    // The stops sit at 250, 600 and 900 in a thousand: red, amber, green.
    static constexpr Stop kStops[] = {{kHardFrom * 10, {235, 60, 50}},
                                      {kFairFrom * 10, {255, 185, 40}},
                                      {kEasyFrom * 10, {80, 225, 110}}};
    if (alivePerMille <= kStops[0].alive) {
        return kStops[0].shade;
    }
    for (size_t i = 1; i < std::size(kStops); ++i) {
        const Stop& low = kStops[i - 1];
        const Stop& high = kStops[i];
        // Between two stops, each channel is mixed in proportion to the distance. For example, 750
        // gives span 300 and part 150, so the colour is (167, 205, 75).
        if (alivePerMille < high.alive) {
            const int32_t span = high.alive - low.alive;
            const int32_t part = alivePerMille - low.alive;
            auto mix = [&](uint8_t a, uint8_t b) {
                return static_cast<uint8_t>((a * (span - part) + b * part) / span);
            };
            return {mix(low.shade.r, high.shade.r), mix(low.shade.g, high.shade.g),
                    mix(low.shade.b, high.shade.b)};
        }
    }
    // 900 or more is plain green.
    return kStops[std::size(kStops) - 1].shade;
}

}  // namespace pilot
