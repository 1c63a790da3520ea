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

#include "pilot/Grade.h"
#include "pilot/WayMap.h"

namespace pilot {

// The person's eyes and hands.
constexpr int32_t kSpeedMisjudged = 1;  // pixels a frame the speed may be taken for off
constexpr int32_t kHandTurnFrames = 6;  // a press or release no sooner after the last one
constexpr int32_t kHandSpread = 2;      // frames a press or release lands off its moment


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
