#include "pilot/Autopilot.h"

#include "pilot/Pilot.h"
#include "pilot/Proof.h"
#include "pilot/RockTimeline.h"
#include "pilot/WayMap.h"

namespace pilot {

// How many rounds of the level a flight from a state without a way on is followed to find the
// rock that stops it.
constexpr int32_t kRoundsToTheCrash = 8;

// The map of one round as it stands, and what a new map of the same level can share: the rock
// the robot meets, and the stretch of frames that repeats with its states.
struct Autopilot::Map {
    Map(std::shared_ptr<RockProbe> sharedProbe, const Level& level,
        const std::shared_ptr<const RockCycle>& rockCycle,
        const std::shared_ptr<WayCycle>& wayCycle)
        : probe(std::move(sharedProbe)), timeline(*probe, level, rockCycle) {
        while (!timeline.advance(kFramesPerLoop)) {
        }
        ways = std::make_unique<WayMap>(timeline, wayCycle);
        while (!ways->advance(kFramesPerLoop)) {
        }
    }

    std::shared_ptr<RockProbe> probe;
    RockTimeline timeline;
    std::unique_ptr<WayMap> ways;
};

uint64_t levelMark(const Level& level) {
    uint64_t mark = 0;
    for (int32_t c = 0; c < level.columns; ++c) {
        const uint64_t own = static_cast<uint64_t>(level.ownColumn(c));
        for (int32_t r = 0; r < level.rows; ++r) {
            const Tile& tile = level.grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
            uint64_t h = (static_cast<uint64_t>(tile.type) << 40) ^
                         (static_cast<uint64_t>(static_cast<uint32_t>(tile.size)) << 20) ^
                         (static_cast<uint64_t>(r) << 10) ^ own;
            h *= 0x9E3779B97F4A7C15u;
            mark += h ^ (h >> 29);
        }
    }
    return mark;
}

Autopilot::Autopilot() = default;
Autopilot::~Autopilot() = default;
Autopilot::Autopilot(Autopilot&&) noexcept = default;
Autopilot& Autopilot::operator=(Autopilot&&) noexcept = default;

void Autopilot::engage() {
    engaged_ = true;
    frame_ = -1;  // maps again at the first frame, sharing what still holds
    plan_.clear();
    next_ = 0;
    noWay_.reset();
}

void Autopilot::release() {
    engaged_ = false;
    frame_ = -1;
    plan_.clear();
    next_ = 0;
}

std::optional<int32_t> Autopilot::takeNoWay() {
    std::optional<int32_t> noWay = noWay_;
    noWay_.reset();
    return noWay;
}

void Autopilot::mapFrom(const Physics& physics, const Entity& robot, const Level& level,
                        float climbAccumulator) {
    const uint64_t mark = levelMark(level);
    const Entity shape = robotShape(robot);
    const Scroll here{level.firstColumn, level.scrollX};
    // The same level flown by the same robot repeats the same stretch: share it.
    const bool sameLevel =
        !maps_.empty() && mark == levelMark_ && maps_[0]->probe->robot().box.w == shape.box.w &&
        maps_[0]->probe->robot().box.h == shape.box.h &&
        maps_[0]->probe->robot().box.x == shape.box.x &&
        maps_[0]->probe->physics().screenHeight == physics.screenHeight &&
        maps_[0]->probe->physics().screenWidth == physics.screenWidth &&
        maps_[0]->probe->physics().tileSize == physics.tileSize;
    if (!sameLevel) {
        maps_.clear();
    }
    map_ = nullptr;
    for (const auto& made : maps_) {
        if (made->timeline.scroll(0) == here) {
            map_ = made.get();  // taken over where a map of it began before
        }
    }
    if (map_ == nullptr) {
        std::shared_ptr<RockProbe> probe;
        std::shared_ptr<const RockCycle> rockCycle;
        std::shared_ptr<WayCycle> wayCycle;
        if (maps_.empty()) {
            probe = std::make_shared<RockProbe>(physics, shape);
        } else {
            probe = maps_[0]->probe;
            rockCycle = maps_[0]->timeline.cycle();
            wayCycle = maps_[0]->ways->cycle();
        }
        maps_.push_back(std::make_unique<Map>(probe, levelShapes(level), rockCycle, wayCycle));
        map_ = maps_.back().get();
    }
    map_->ways->beginIn(map_->probe->rules().phaseOf(climbAccumulator));
    frame_ = 0;
    levelMark_ = mark;
    plan_.clear();
    next_ = 0;
    onAWay_ = map_->ways->wayFrom(0, robot.box.y, robot.dy);
    if (!onAWay_) {
        // Every flight from here crashes: find the rock that stops the last of them.
        Level ahead = levelShapes(level);
        const Start here{climbAccumulator, level.scrollX};
        const Flightplan plan = findPassage(physics, robotShape(robot), ahead,
                                            kRoundsToTheCrash * kFramesPerLoop, here,
                                            Detail::Verdict);
        noWay_ = plan.passable ? -1 : plan.crashColumn;
    }
}

bool Autopilot::byTheMap(const Entity& robot) {
    int32_t room = 0;
    const bool choice = pilotsChoice(*map_->ways, frame_, robot.box.y, robot.dy, held_, &room);
    if (room <= 0) {
        onAWay_ = false;  // the robot left the map's states: the round is not the one mapped
    }
    return choice;
}

bool Autopilot::longestFlight(const Physics& physics, const Entity& robot, const Level& level,
                              float climbAccumulator) {
    if (next_ >= plan_.size() || next_ >= static_cast<size_t>(kFlownBeforeLooking)) {
        Level ahead = levelShapes(level);
        const Start here{climbAccumulator, level.scrollX};
        plan_ = findPassage(physics, robotShape(robot), ahead, kLookAhead, here, Detail::Verdict)
                    .climbing;
        next_ = 0;
    }
    return next_ < plan_.size() ? plan_[next_++] : false;
}

bool Autopilot::climbing(const Physics& physics, const Entity& robot, const Level& level,
                         float climbAccumulator) {
    // The map holds while the round goes on as it was mapped: the level scrolled to where the
    // map's frame has it, its cells as they were, the climb rule in the frame's phase.
    const bool mapHolds =
        map_ != nullptr && frame_ >= 0 &&
        map_->timeline.scroll(frame_) ==
            Scroll{level.firstColumn, level.scrollX} &&
        map_->probe->rules().accumulator(map_->ways->phaseOf(frame_)) == climbAccumulator &&
        levelMark(level) == levelMark_;
    if (!mapHolds) {
        mapFrom(physics, robot, level, climbAccumulator);
    }
    held_ = onAWay_ ? byTheMap(robot) : longestFlight(physics, robot, level, climbAccumulator);
    ++frame_;
    return held_;
}

}  // namespace pilot
