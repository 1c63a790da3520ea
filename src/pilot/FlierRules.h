// The flight rules seen from the robot alone: between two frames only its height and its
// vertical speed change (it never moves sideways), the climb rule's phase steps round its cycle,
// and the screen's edges hold it. These tables are read off the game's own rules for one robot,
// so that a search over every height and speed at once follows exactly what the game would do.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/Physics.h"
#include "world/Entity.h"

namespace pilot {

// What the screen's edges do to a robot whose move has ended at a height.
enum class EdgeHold : uint8_t {
    Free,    // nothing: it keeps its height and its speed
    Halted,  // it keeps its height but loses its speed
    Moved,   // it is put at another height (an edge) and loses its speed
};

class FlierRules {
public:
    // The rules for `robot` (its box at its start) in `physics`'s screen.
    FlierRules(const Physics& physics, const Entity& robot);

    // The heights the robot can rest at between frames, top to bottom.
    int32_t lowestY() const { return lowestY_; }
    int32_t highestY() const { return highestY_; }
    int32_t heights() const { return highestY_ - lowestY_ + 1; }
    // No flight from the robot's start, whatever its input, reaches a vertical speed beyond this
    // (up or down): the screen is too short to speed up any more.
    int32_t fastest() const { return fastest_; }
    int32_t speeds() const { return 2 * fastest_ + 1; }

    // Heights a move can end at before the edges act: a rest height plus or minus any speed.
    int32_t lowestMove() const { return lowestY_ - fastest_; }
    int32_t moves() const { return heights() + 2 * fastest_; }
    EdgeHold hold(int32_t moveY) const { return holds_[index(moveY)]; }
    // Where the edges put a robot whose move ended at moveY.
    int32_t heldAt(int32_t moveY) const { return heldAt_[index(moveY)]; }

    // The climb rule's cycle as the game runs it from 0: phase p has the accumulator at
    // accumulator(p), and changes the speed by speedChange(p, climbing) (0 in most phases).
    int32_t phases() const { return static_cast<int32_t>(accumulators_.size()); }
    float accumulator(int32_t phase) const { return accumulators_[static_cast<size_t>(phase)]; }
    int32_t speedChange(int32_t phase, bool climbing) const;
    // Whether the input counts in this phase.
    bool decides(int32_t phase) const {
        return speedChange(phase, true) != speedChange(phase, false);
    }
    int32_t nextPhase(int32_t phase) const { return phase + 1 < phases() ? phase + 1 : 0; }
    // The phase of an accumulator the game holds; the nearest phase for a value the game never
    // reaches.
    int32_t phaseOf(float accumulator) const;

    // One frame for a robot at (y, dy) after its move to moveY = y + dy left it unhurt: its
    // height and speed at the frame's end, with the input of `climbing`.
    struct After {
        int32_t y;
        int32_t dy;
    };
    After afterMove(int32_t moveY, int32_t dy, int32_t phase, bool climbing) const;

    // Whether the robot can be at (y, dy) between frames at all.
    bool canRest(int32_t y, int32_t dy) const;

private:
    size_t index(int32_t moveY) const { return static_cast<size_t>(moveY - lowestMove()); }

    int32_t lowestY_ = 0;
    int32_t highestY_ = 0;
    int32_t fastest_ = 0;
    std::vector<EdgeHold> holds_;
    std::vector<int32_t> heldAt_;
    std::vector<float> accumulators_;
    std::vector<int32_t> climbChange_;
    std::vector<int32_t> fallChange_;
};

}  // namespace pilot
