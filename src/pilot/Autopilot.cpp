#include "pilot/Autopilot.h"

#include "pilot/Pilot.h"
#include "pilot/Proof.h"

namespace pilot {

void Autopilot::engage() {
    engaged_ = true;
    plan_.clear();
    next_ = 0;
}

void Autopilot::release() {
    engaged_ = false;
    plan_.clear();
    next_ = 0;
}

bool Autopilot::climbing(const Physics& physics, const Entity& robot, const Level& level,
                         float climbAccumulator) {
    if (next_ >= plan_.size() || next_ >= static_cast<size_t>(kFlownBeforeLooking)) {
        // From the round as it stands: its robot, its level where it has scrolled to, the climb
        // rule where it is in its cycle.
        Level ahead = levelShapes(level);
        const Start here{climbAccumulator, level.scrollX};
        plan_ = findPassage(physics, robotShape(robot), ahead, kLookAhead, here, Detail::Verdict)
                    .climbing;
        next_ = 0;
    }
    return next_ < plan_.size() ? plan_[next_++] : false;
}

}  // namespace pilot
