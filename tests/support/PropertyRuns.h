// Property tests try many random cases, and every run can be replayed. The cases of a run take
// the seeds first, first + 1, ...: first is the test's own fixed seed unless ZEPHLARK_SEED
// gives another. How many cases run is the test's own size for everyday runs (fewer in a program
// checked by the sanitizers, several times slower), the size of its long hunt with
// ZEPHLARK_HUNT=1 (hundreds of caves: for a night's run, not for every change), or any number
// ZEPHLARK_CASES gives. A failure names its case's seed; ZEPHLARK_SEED=<that seed>
// ZEPHLARK_CASES=1 runs that case alone, exactly as it ran.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "BuildKind.h"

struct PropertyRun {
    uint64_t firstSeed = 0;
    int cases = 0;
};

// The variable's value as a number, or `fallback` when it is not set. A value that is no number
// fails the test rather than running some other seed than the one asked for.
inline uint64_t numberFromEnvironment(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0') {
        ADD_FAILURE() << name << "=" << text << " is not a number";
        return fallback;
    }
    return value;
}

// The cases a property tries: everyday, in a checked build, and in the long hunt.
struct PropertySize {
    int everyday = 0;
    int checked = 0;
    int hunt = 0;
};

inline PropertyRun propertyRun(uint64_t defaultSeed, PropertySize size) {
    int cases = checkedBuild() ? size.checked : size.everyday;
    if (numberFromEnvironment("ZEPHLARK_HUNT", 0) != 0) {
        cases = size.hunt;
    }
    PropertyRun run;
    run.firstSeed = numberFromEnvironment("ZEPHLARK_SEED", defaultSeed);
    run.cases =
        static_cast<int>(numberFromEnvironment("ZEPHLARK_CASES", static_cast<uint64_t>(cases)));
    return run;
}

// A property whose cases are few enough for every run, checked or not: its hunt is ten times as
// long.
inline PropertyRun propertyRun(uint64_t defaultSeed, int defaultCases) {
    return propertyRun(defaultSeed, PropertySize{defaultCases, defaultCases, 10 * defaultCases});
}

// What a failing case prints, so that it can be run again on its own.
inline std::string replayNote(uint64_t seed) {
    const std::string number = std::to_string(seed);
    return "seed " + number + "; replay with ZEPHLARK_SEED=" + number + " ZEPHLARK_CASES=1";
}

// Random numbers from a seed, the same with every compiler and standard library (the standard
// distributions are not).
class Random {
public:
    explicit Random(uint64_t seed) : engine_(seed) {}

    // 0 to n - 1; n must be at least 1.
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(engine_() % n); }

    // low to high, both included.
    int32_t between(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(below(static_cast<uint32_t>(high - low) + 1));
    }

    // True `percent` times in a hundred.
    bool chance(uint32_t percent) { return below(100) < percent; }

private:
    std::mt19937_64 engine_;
};
