// The states from which a way exists: for every frame of a flight through a timeline of the
// level, the robot's heights and speeds (in that frame's phase of the climb rule) from which some
// choice of inputs keeps it clear of rock for ever. A robot in such a state always has an input
// that keeps it in one; a robot in no such state crashes, whatever it does, sooner or later.
//
// The timeline repeats itself, so "for ever" is worked out on its repeating stretch first, by
// going back over it until nothing changes, and then back over the frames before it. Every
// height and speed is handled at once: a set of heights per speed, moved by a shift.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "pilot/FlierRules.h"
#include "pilot/RockTimeline.h"

namespace pilot {

// One frame's states, one set of heights for each speed; and the frame's flight rules over such
// sets, forwards (where states go) and backwards (which states reach a set).
class WaySteps {
public:
    explicit WaySteps(const FlierRules& rules);

    const FlierRules& rules() const { return rules_; }
    int32_t heightWords() const { return heightWords_; }
    int32_t layerWords() const { return heightWords_ * rules_.speeds(); }
    uint64_t* row(uint64_t* layer, int32_t dy) const {
        return layer + static_cast<size_t>(dy + rules_.fastest()) * heightWords_;
    }
    const uint64_t* row(const uint64_t* layer, int32_t dy) const {
        return layer + static_cast<size_t>(dy + rules_.fastest()) * heightWords_;
    }

    // Every state the robot can rest in.
    void fillRestStates(uint64_t* layer) const;

    // The states of a frame in `phase`, with `clear` its move heights clear of rock, from which
    // some input leads into `after`.
    void statesLeadingInto(uint64_t* out, const uint64_t* after, const uint64_t* clear,
                           int32_t phase) const;
    // Where the states of `before` go in such a frame, under either input, unhurt.
    void statesReachedFrom(uint64_t* out, const uint64_t* before, const uint64_t* clear,
                           int32_t phase) const;

private:
    struct Edge {
        int32_t heightIndex;  // where the screen puts the robot
        std::vector<uint64_t> from;  // the heights it is put there from
    };
    struct SpeedRow {
        std::vector<uint64_t> free;    // heights whose move keeps height and speed
        std::vector<uint64_t> halted;  // heights whose move keeps height and loses speed
        std::vector<Edge> moved;       // heights whose move puts the robot at an edge
        std::vector<uint64_t> rest;    // heights the robot can rest at with this speed
    };

    FlierRules rules_;
    int32_t heightWords_ = 0;
    std::vector<SpeedRow> speeds_;
    mutable std::vector<uint64_t> scratch_;
};

// The states with a way on in every frame of the stretch a timeline repeats, in every phase of
// the climb rule: worked out by going back over the stretch until a whole pass changes nothing.
// Every timeline that joins the same stretch shares them.
class WayCycle {
public:
    WayCycle(const FlierRules& rules, std::shared_ptr<const RockCycle> rock);

    // Goes back over up to `frames` frames of the stretch; true once nothing changes any more.
    bool advance(int32_t frames);
    bool done() const { return done_; }

    const uint64_t* layer(int32_t at, int32_t phase) const;
    const RockCycle& rock() const { return *rock_; }
    const WaySteps& steps() const { return steps_; }

private:
    uint64_t* writable(int32_t at, int32_t phase);

    WaySteps steps_;
    std::shared_ptr<const RockCycle> rock_;
    std::vector<uint64_t> layers_;  // per frame of the stretch, per phase
    std::vector<uint64_t> scratch_;
    int32_t at_ = 0;  // the frame the going back has come to
    bool changed_ = false;
    bool done_ = false;
};

class WayMap {
public:
    // `timeline` must be done and outlive the map. Given the way cycle of another map over the
    // same stretch, it shares it.
    explicit WayMap(const RockTimeline& timeline, std::shared_ptr<WayCycle> known = nullptr);

    // Works out the repeating stretch, up to `frames` frames at a time; true once over.
    bool advance(int32_t frames) { return cycle_->advance(frames); }
    bool done() const { return cycle_->done(); }
    const std::shared_ptr<WayCycle>& cycle() const { return cycle_; }

    // For a flight whose frame 0 is in the climb rule's `phase`: works out the frames before
    // the repeat (once done), or takes them as worked out for that phase before.
    void beginIn(int32_t phase);
    // The same, up to `frames` frames at a time: true once they are all there.
    bool beginIn(int32_t phase, int32_t frames);
    int32_t firstPhase() const { return firstPhase_; }
    int32_t phaseOf(int64_t frame) const;

    // Whether a way goes on from the robot at (y, dy) as frame `frame` begins.
    bool wayFrom(int64_t frame, int32_t y, int32_t dy) const;
    // How much room that state has: the fewest pixels the robot could be higher or lower at
    // the same speed and still have a way on (0 when it has none).
    int32_t roomAt(int64_t frame, int32_t y, int32_t dy) const;
    // The frame's states from which a way goes on.
    const uint64_t* layer(int64_t frame) const;

    const RockTimeline& timeline() const { return timeline_; }
    const WaySteps& steps() const { return cycle_->steps(); }
    const FlierRules& rules() const { return steps().rules(); }

private:
    const RockTimeline& timeline_;
    std::shared_ptr<WayCycle> cycle_;
    // Per phase a flight can begin in: each frame before the stretch, worked out when first asked.
    std::vector<std::vector<uint64_t>> transients_;
    std::vector<int32_t> transientFrom_;  // per phase, the earliest frame worked out so far
    std::vector<uint64_t> none_;       // a layer without states
    int32_t firstPhase_ = 0;
};

// The pilot's choice in a frame where the input counts, for a robot at (y, dy) with a way on:
// the input that leaves it the most room above and below in the next frame, `held` (the input
// as it stands) when both leave the same. `room` gets that room: 0 when neither input leads to
// a state with a way on.
bool pilotsChoice(const WayMap& map, int64_t frame, int32_t y, int32_t dy, bool held,
                  int32_t* room = nullptr);

}  // namespace pilot
