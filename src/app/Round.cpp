/*
 * Implements a round's frame step, its countdown and its whole-second clock, where resuming moves
 * the round's start forward by the paused seconds so the counted seconds stand unchanged.
 */
#include "app/Round.h"

#include <utility>

#include "flight/Flight.h"
#include "world/Wrapping.h"

Round::Round(Entity robot, Level level, Clock clock)
    : robot_(std::move(robot)), level_(std::move(level)), clock_(std::move(clock)) {
    flight::putAtStart(robot_);
}

void Round::step(const Physics& physics, bool climbing, bool start) {
    if (hasCollided_ == 0) {
        // Both terms are whole seconds, so the count steps when the timer passes a second.
        seconds_ = static_cast<int32_t>(clock_() / 1000) - roundStart_;
        // The flight's result is added, so any nonzero return marks the crash and stops further
        // flight frames.
        hasCollided_ += flight::flyOneFrame(physics, robot_, level_, climbAccumulator_, climbing);
    } else if (start) {
        restartGame_ = true;
    }
}

void Round::putRobotAtStart() {
    flight::putAtStart(robot_);
}

bool Round::countDown(const std::function<bool(int32_t number)>& step) {
    for (int32_t n = 3; n >= 1; --n) {
        if (!step(n)) {
            return false;
        }
    }
    startClock();
    return true;
}

void Round::startClock() {
    roundStart_ = static_cast<int32_t>(clock_() / 1000);
    restartGame_ = false;
}

void Round::pauseClock() {
    pausedAt_ = clock_();
}

void Round::resumeClock() {
    // Paused at 10500 ms and resumed at 13200 ms: 13 - 10 = 3 seconds are added to the start.
    roundStart_ =
        wrappingAdd(roundStart_, static_cast<int32_t>(clock_() / 1000 - pausedAt_ / 1000));
}
