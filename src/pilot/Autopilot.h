// The pilot at the controls: it flies the round's robot from wherever it stands, frame by frame,
// by the map of the states from which a way goes on. In a frame where the input counts it takes
// an input that keeps the robot in such a state, the one that leaves it the most room above and
// below; so from a state with a way on it never crashes, however long it flies. Taking over
// where no way goes on, it says so once and flies the flight that lasts longest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "physics/Physics.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace pilot {

class Autopilot {
public:
    Autopilot();
    ~Autopilot();
    Autopilot(Autopilot&&) noexcept;
    Autopilot& operator=(Autopilot&&) noexcept;

    // How far ahead the longest flight is looked for where no way goes on, and how much of it is
    // flown before the next look.
    static constexpr int32_t kLookAhead = 384;
    static constexpr int32_t kFlownBeforeLooking = 256;

    bool engaged() const { return engaged_; }

    // Takes the controls; the first frame maps the level from where the round stands.
    void engage();
    // Gives the controls back.
    void release();

    // The input of this frame, for the round as it stands at the frame's start: the robot (its
    // box and speed), the level (scrolled as far as it is) and the climb rule's accumulator. The
    // frame must then be flown with it.
    bool climbing(const Physics& physics, const Entity& robot, const Level& level,
                  float climbAccumulator);

    // Once after the pilot took over in a state from which no way goes on: the level's own
    // column whose rock it can't get past (-1 when no flight had crashed yet as far as it looked).
    std::optional<int32_t> takeNoWay();

    // Whether the pilot is flying by its map (false after it found no way on).
    bool onAWay() const { return onAWay_; }

private:
    struct Map;

    void mapFrom(const Physics& physics, const Entity& robot, const Level& level,
                 float climbAccumulator);
    bool byTheMap(const Entity& robot);
    bool longestFlight(const Physics& physics, const Entity& robot, const Level& level,
                       float climbAccumulator);

    bool engaged_ = false;
    // The maps made of the level as it stands, one for each scroll a flight was taken over at;
    // `map_` is the one flown by.
    std::vector<std::unique_ptr<Map>> maps_;
    Map* map_ = nullptr;
    int64_t frame_ = 0;  // of the map's timeline, the frame to fly next
    uint64_t levelMark_ = 0;
    bool held_ = false;  // the input given last
    bool onAWay_ = false;
    std::optional<int32_t> noWay_;
    std::vector<bool> plan_;  // where no way goes on: the inputs of the longest flight
    size_t next_ = 0;
};

// What a level's cells hold, in the level's own column order, as one number: it changes when
// a cell's tile does, not when the level scrolls.
uint64_t levelMark(const Level& level);

}  // namespace pilot
