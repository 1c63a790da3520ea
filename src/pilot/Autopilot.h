// The pilot at the controls: it flies the round's robot from wherever it stands, frame by frame,
// along a way it found through the level ahead, and looks for the next stretch of the way before
// the one it flies runs out. It gives the game the input a player would: Space held or not.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/Physics.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace pilot {

class Autopilot {
public:
    // How far ahead a way is looked for, and how much of it is flown before the next look.
    static constexpr int32_t kLookAhead = 384;
    static constexpr int32_t kFlownBeforeLooking = 256;

    bool engaged() const { return engaged_; }

    // Takes the controls; the first frame looks for a way from where the robot stands.
    void engage();
    // Gives the controls back.
    void release();

    // The input of this frame, for the round as it stands at the frame's start: the robot (its
    // box and speed), the level (scrolled as far as it is) and the climb rule's accumulator. The
    // frame must then be flown with it. When no flight from here gets through, it flies the one
    // that lasts longest.
    bool climbing(const Physics& physics, const Entity& robot, const Level& level,
                  float climbAccumulator);

private:
    bool engaged_ = false;
    std::vector<bool> plan_;  // the inputs of the way being flown, from its first frame
    size_t next_ = 0;         // the frame of the plan to fly next
};

}  // namespace pilot
