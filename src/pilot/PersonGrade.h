// How hard a level is for a person. A person flies by the pilot's choices, but with human eyes
// and hands: they judge the robot's vertical speed only to within a pixel a frame (each of the
// three speeds around the true one as likely), a press or release comes no sooner than six frames
// after the last one (100 ms at 60 frames a second), and each lands up to two frames early or
// late, every one of the five moments as likely. Such a person fails where the way needs a
// quick or exact press, or a speed judged right.
//
// The share of such flights that get through one round from a round's plain start is worked
// out exactly, over every way the judging and the timing can fall: as if a great many flights
// were flown, with no luck of the draw. Given as flights out of 100, it grades the level. The
// sums are whole numbers, so every machine grades alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pilot/WayMap.h"

namespace pilot {

// The person's eyes and hands.
constexpr int32_t kSpeedMisjudged = 1;  // pixels a frame the speed may be taken for off
constexpr int32_t kHandTurnFrames = 6;  // a press or release no sooner after the last one
constexpr int32_t kHandSpread = 2;      // frames a press or release lands off its moment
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

class PersonGrading {
public:
    // For a flight through `map`'s timeline (begun in its phase) by a robot at rest at
    // (startY, 0) as frame 0 begins. The map must be done and outlive the grading.
    PersonGrading(const WayMap& map, int32_t startY);

    // Works on, up to `steps` steps (a stretch between two presses each); true once over.
    bool advance(int32_t steps);
    bool done() const { return done_; }
    const PersonVerdict& verdict() const { return verdict_; }

private:
    struct Work;
    void begin();
    void forwardStep();
    void finish();

    const WayMap& map_;
    int32_t startY_ = 0;
    PersonVerdict verdict_;
    bool done_ = false;
    std::shared_ptr<Work> work_;
};

}  // namespace pilot
