// A level's grade for a person: how many of 100 flights with human timing get through a round
// (the simulated person of PersonGrade.h), the grade that share makes, where the flights crash,
// and the words and colours the checker and the studio show it in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pilot {

// The flights a grade counts, and what share of them makes each grade.
constexpr int32_t kPersonFlights = 100;
constexpr int32_t kEasyFrom = 90;
constexpr int32_t kFairFrom = 60;
constexpr int32_t kHardFrom = 25;

enum class Grade { Easy, Fair, Hard, Expert };

Grade gradeFor(int32_t flightsThrough);
const char* gradeName(Grade grade);
// The grade named by `name` ("easy", "fair", "hard", "expert"); false for any other word.
bool gradeNamed(const std::string& name, Grade& grade);

struct PersonVerdict {
    bool graded = false;
    // Of kPersonFlights flights with human timing, how many get through a round.
    int32_t through = 0;
    Grade grade = Grade::Expert;
    // The level's own column where most of them crash; -1 when none does.
    int32_t tightestColumn = -1;
    // For each of the level's own columns: of the flights that reach it, how many in a thousand
    // crash there (a flight past saving is followed, the key held as it is, to its crash).
    std::vector<int32_t> lostPerMille;
    // For each of the level's own columns: of all the flights, how many in a thousand are still
    // alive when they come to it.
    std::vector<int32_t> alivePerMille;
};

// The colour the way is drawn in where `alivePerMille` of the simulated flights are still alive:
// green where nearly all are (an easy stretch), through amber (fair) to red (hard and worse).
struct WayShade {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};
WayShade wayShade(int32_t alivePerMille);

// "fair (71 of 100 flights with human timing get through), tightest at column 15", the tightest
// column left out when no flight crashes.
std::string describe(const PersonVerdict& verdict);

}  // namespace pilot
