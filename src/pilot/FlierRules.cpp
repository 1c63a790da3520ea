#include "pilot/FlierRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "flight/Flight.h"

namespace pilot {

namespace {

// The robot's box alone, without its pictures, at a height.
Entity bareAt(const Entity& robot, int32_t y) {
    Entity bare(robot.box.x, y, robot.box.w, robot.box.h);
    return bare;
}

// Where the screen's edges put a robot that ended its move at `y`, and whether they stopped it.
Entity heldByTheScreen(const Physics& physics, const Entity& robot, int32_t y) {
    Entity held = bareAt(robot, y);
    held.dy = 1;  // any speed: the edges zero it when they act
    physics.collideWithScreen(held);
    return held;
}

// The fastest vertical speed a robot reaches speeding up from rest next to one edge (on it, the
// edge would hold it) towards the other, in every phase of the climb rule it may set off in.
int32_t fastestFlight(const Physics& physics, const Entity& robot, int32_t fromY, bool climbing,
                      int32_t phases) {
    int32_t fastest = 0;
    for (int32_t phase = 0; phase < phases; ++phase) {
        Entity flier = bareAt(robot, fromY);
        float accumulator = 0.0f;
        for (int32_t p = 0; p < phase; ++p) {
            Entity idle;
            flight::applyClimbRule(idle, accumulator, false);
        }
        // A flight across the screen and back is long over by then.
        for (int32_t frame = 0; frame < 100000; ++frame) {
            flier.translate(flier.dx, flier.dy);
            flight::steer(physics, flier, accumulator, climbing);
            fastest = std::max(fastest, std::abs(flier.dy));
            if (flier.dy == 0 && frame > 6 * phases) {
                break;  // held at the far edge
            }
        }
    }
    return fastest;
}

}  // namespace

FlierRules::FlierRules(const Physics& physics, const Entity& robot) {
    // The climb rule's cycle, read off the rule itself.
    float accumulator = 0.0f;
    for (int32_t step = 0; step < 64; ++step) {
        accumulators_.push_back(accumulator);
        Entity climbing;
        float afterClimb = accumulator;
        flight::applyClimbRule(climbing, afterClimb, true);
        Entity falling;
        float afterFall = accumulator;
        flight::applyClimbRule(falling, afterFall, false);
        climbChange_.push_back(climbing.dy);
        fallChange_.push_back(falling.dy);
        accumulator = afterFall;
        if (accumulator == 0.0f) {
            break;
        }
    }

    const int32_t top = heldByTheScreen(physics, robot, INT32_MIN / 2).box.y;
    const int32_t bottom = heldByTheScreen(physics, robot, INT32_MAX / 2).box.y;
    lowestY_ = std::min(top, bottom);
    highestY_ = std::max(top, bottom);
    // Two more than any flight reaches: a speed past the table is never flown.
    fastest_ = std::max(fastestFlight(physics, robot, lowestY_ + 1, false, phases()),
                        fastestFlight(physics, robot, highestY_ - 1, true, phases())) +
               2;

    holds_.resize(static_cast<size_t>(moves()));
    heldAt_.resize(static_cast<size_t>(moves()));
    for (int32_t m = 0; m < moves(); ++m) {
        const int32_t moveY = lowestMove() + m;
        const Entity held = heldByTheScreen(physics, robot, moveY);
        heldAt_[static_cast<size_t>(m)] = held.box.y;
        if (held.dy != 0) {
            holds_[static_cast<size_t>(m)] = EdgeHold::Free;
        } else {
            holds_[static_cast<size_t>(m)] =
                held.box.y == moveY ? EdgeHold::Halted : EdgeHold::Moved;
        }
    }
}

int32_t FlierRules::speedChange(int32_t phase, bool climbing) const {
    const size_t p = static_cast<size_t>(phase);
    return climbing ? climbChange_[p] : fallChange_[p];
}

int32_t FlierRules::phaseOf(float accumulator) const {
    int32_t nearest = 0;
    for (int32_t p = 0; p < phases(); ++p) {
        if (accumulators_[static_cast<size_t>(p)] == accumulator) {
            return p;
        }
        if (std::fabs(accumulators_[static_cast<size_t>(p)] - accumulator) <
            std::fabs(accumulators_[static_cast<size_t>(nearest)] - accumulator)) {
            nearest = p;
        }
    }
    return nearest;
}

FlierRules::After FlierRules::afterMove(int32_t moveY, int32_t dy, int32_t phase,
                                        bool climbing) const {
    switch (hold(moveY)) {
        case EdgeHold::Free:
            return {moveY, dy + speedChange(phase, climbing)};
        case EdgeHold::Halted:
            return {moveY, 0};
        case EdgeHold::Moved:
            break;
    }
    return {heldAt(moveY), 0};
}

bool FlierRules::canRest(int32_t y, int32_t dy) const {
    if (y < lowestY_ || y > highestY_ || dy < -fastest_ || dy > fastest_) {
        return false;
    }
    return dy == 0 || hold(y) == EdgeHold::Free;
}

}  // namespace pilot
