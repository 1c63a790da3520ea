/*
 * Finds, for each frame, phase, height and speed, whether the robot has a way on for ever.
 * WaySteps holds per speed which heights fly free, halt, or are held to an edge, and turns a
 * frame's layer of states into those leading into it or reached from it. WayCycle fills every
 * layer of the repeating stretch with resting states and sweeps backwards until a pass changes
 * nothing. WayMap works the transient backwards from the cycle's frame 0 for a chosen first phase,
 * and pilotsChoice picks the input with the most room next frame.
 */
#include "pilot/WayMap.h"

#include <algorithm>
#include <cstring>

#include "pilot/HeightBits.h"

namespace pilot {

// One SpeedRow per speed, indexed dy + fastest. For height i (y = lowestY + i), rest marks states
// that can exist; free and halted mark moves to y + dy that the edges leave alone or stop, only
// when i + dy is still a height; moved groups, by the height an edge holds it at, every i sent
// there.
WaySteps::WaySteps(const FlierRules& rules)
    : rules_(rules), heightWords_(bits::wordsFor(rules.heights())) {
    const int32_t heights = rules.heights();
    const size_t words = static_cast<size_t>(heightWords_);
    for (int32_t dy = -rules.fastest(); dy <= rules.fastest(); ++dy) {
        SpeedRow row;
        row.free.assign(words, 0);
        row.halted.assign(words, 0);
        row.rest.assign(words, 0);
        for (int32_t i = 0; i < heights; ++i) {
            const int32_t y = rules.lowestY() + i;
            if (rules.canRest(y, dy)) {
                bits::set(row.rest.data(), i);
            }
            const int32_t moveY = y + dy;
            const int32_t to = moveY - rules.lowestY();
            switch (rules.hold(moveY)) {
                case EdgeHold::Free:
                    if (to >= 0 && to < heights) {
                        bits::set(row.free.data(), i);
                    }
                    break;
                case EdgeHold::Halted:
                    if (to >= 0 && to < heights) {
                        bits::set(row.halted.data(), i);
                    }
                    break;
                case EdgeHold::Moved: {
                    const int32_t edge = rules.heldAt(moveY) - rules.lowestY();
                    auto group = std::find_if(row.moved.begin(), row.moved.end(),
                                              [&](const Edge& e) { return e.heightIndex == edge; });
                    if (group == row.moved.end()) {
                        row.moved.push_back(Edge{edge, std::vector<uint64_t>(words, 0)});
                        group = row.moved.end() - 1;
                    }
                    bits::set(group->from.data(), i);
                    break;
                }
            }
        }
        speeds_.push_back(std::move(row));
    }
    // Three layers' worth of words, shared by both step functions even though they are const, so
    // calls on one WaySteps must not overlap.
    scratch_.assign(words * 3, 0);
}

// Every state that can rest is the starting guess; the backward sweeps only take states away from
// it.
void WaySteps::fillRestStates(uint64_t* layer) const {
    for (int32_t dy = -rules_.fastest(); dy <= rules_.fastest(); ++dy) {
        const SpeedRow& speed = speeds_[static_cast<size_t>(dy + rules_.fastest())];
        std::copy(speed.rest.begin(), speed.rest.end(), row(layer, dy));
    }
}

// A state at height i and speed dy is kept when its move ends clear and it can rest, and when some
// choice leads to a state in `after`: a free move to i + dy at the speed the choice gives, a
// halted move to i + dy at rest, or an edge-held move to the edge's height at rest.
void WaySteps::statesLeadingInto(uint64_t* out, const uint64_t* after, const uint64_t* clear,
                                 int32_t phase) const {
    const int32_t words = heightWords_;
    const int32_t moveWords = bits::wordsFor(rules_.moves());
    const int32_t fastest = rules_.fastest();
    uint64_t* unhurt = scratch_.data();
    uint64_t* moved = scratch_.data() + words;
    const uint64_t* resting = row(after, 0);
    const bool decides = rules_.decides(phase);
    for (int32_t dy = -fastest; dy <= fastest; ++dy) {
        const SpeedRow& speed = speeds_[static_cast<size_t>(dy + fastest)];
        uint64_t* result = row(out, dy);
        std::fill(result, result + words, uint64_t{0});
        // Height i moves to i + dy, which is move height i + dy + fastest.
        bits::takeShifted(unhurt, words, clear, moveWords, dy + fastest);
        for (const bool climbing : {false, true}) {
            if (climbing && !decides) {
                break;
            }
            const int32_t then = dy + rules_.speedChange(phase, climbing);
            if (then < -fastest || then > fastest) {
                continue;
            }
            bits::takeShifted(moved, words, row(after, then), words, dy);
            for (int32_t w = 0; w < words; ++w) {
                result[w] |= moved[w] & speed.free[static_cast<size_t>(w)];
            }
        }
        // A halted move ends at rest whatever the input, so it reads the resting row only.
        bits::takeShifted(moved, words, resting, words, dy);
        for (int32_t w = 0; w < words; ++w) {
            result[w] |= moved[w] & speed.halted[static_cast<size_t>(w)];
        }
        // Every height the edge holds at one place ends on that place, so one bit of `after` lets
        // the whole group in.
        for (const Edge& edge : speed.moved) {
            if (bits::test(resting, edge.heightIndex)) {
                for (int32_t w = 0; w < words; ++w) {
                    result[w] |= edge.from[static_cast<size_t>(w)];
                }
            }
        }
        for (int32_t w = 0; w < words; ++w) {
            result[w] &= unhurt[w] & speed.rest[static_cast<size_t>(w)];
        }
    }
}

// The forward counterpart: a clear state in `before` lands at i + dy with each choice's speed when
// free, at rest at i + dy when halted, and at rest on the edge's height when held. `out` is zeroed
// first, and the result is not masked by the rest states.
void WaySteps::statesReachedFrom(uint64_t* out, const uint64_t* before, const uint64_t* clear,
                                 int32_t phase) const {
    const int32_t words = heightWords_;
    const int32_t moveWords = bits::wordsFor(rules_.moves());
    const int32_t fastest = rules_.fastest();
    uint64_t* going = scratch_.data();
    uint64_t* shifted = scratch_.data() + words;
    uint64_t* landed = scratch_.data() + 2 * words;
    std::fill(out, out + layerWords(), uint64_t{0});
    uint64_t* resting = row(out, 0);
    const bool decides = rules_.decides(phase);
    for (int32_t dy = -fastest; dy <= fastest; ++dy) {
        const SpeedRow& speed = speeds_[static_cast<size_t>(dy + fastest)];
        bits::takeShifted(going, words, clear, moveWords, dy + fastest);
        const uint64_t* from = row(before, dy);
        for (int32_t w = 0; w < words; ++w) {
            going[w] &= from[w];
        }
        if (!bits::any(going, rules_.heights())) {
            continue;
        }
        for (int32_t w = 0; w < words; ++w) {
            shifted[w] = going[w] & speed.free[static_cast<size_t>(w)];
        }
        // Moved down by dy: bit i goes to i + dy.
        bits::takeShifted(landed, words, shifted, words, -dy);
        for (const bool climbing : {false, true}) {
            if (climbing && !decides) {
                break;
            }
            const int32_t then = dy + rules_.speedChange(phase, climbing);
            if (then < -fastest || then > fastest) {
                continue;
            }
            uint64_t* to = row(out, then);
            for (int32_t w = 0; w < words; ++w) {
                to[w] |= landed[w];
            }
        }
        for (int32_t w = 0; w < words; ++w) {
            shifted[w] = going[w] & speed.halted[static_cast<size_t>(w)];
        }
        bits::takeShifted(landed, words, shifted, words, -dy);
        for (int32_t w = 0; w < words; ++w) {
            resting[w] |= landed[w];
        }
        for (const Edge& edge : speed.moved) {
            for (int32_t w = 0; w < words; ++w) {
                if ((going[w] & edge.from[static_cast<size_t>(w)]) != 0) {
                    bits::set(resting, edge.heightIndex);
                    break;
                }
            }
        }
    }
}

// One layer per frame of the rock cycle and per phase, laid out frame by frame; the sweep starts
// at the last frame, and an empty cycle is done at once.
WayCycle::WayCycle(const FlierRules& rules, std::shared_ptr<const RockCycle> rock)
    : steps_(rules), rock_(std::move(rock)) {
    const size_t words = static_cast<size_t>(steps_.layerWords());
    const size_t layers =
        static_cast<size_t>(rock_->frames.count()) * static_cast<size_t>(rules.phases());
    layers_.resize(layers * words);
    for (size_t l = 0; l < layers; ++l) {
        steps_.fillRestStates(layers_.data() + l * words);
    }
    scratch_.resize(words);
    at_ = rock_->frames.count() - 1;
    done_ = rock_->frames.count() == 0;
}

uint64_t* WayCycle::writable(int32_t at, int32_t phase) {
    const size_t index =
        static_cast<size_t>(at) * static_cast<size_t>(steps_.rules().phases()) +
        static_cast<size_t>(phase);
    return layers_.data() + index * static_cast<size_t>(steps_.layerWords());
}

const uint64_t* WayCycle::layer(int32_t at, int32_t phase) const {
    return const_cast<WayCycle*>(this)->writable(at, phase);
}

bool WayCycle::advance(int32_t frames) {
    const FlierRules& rules = steps_.rules();
    const int32_t length = rock_->frames.count();
    const size_t words = static_cast<size_t>(steps_.layerWords());
    const size_t moveWords = static_cast<size_t>(bits::wordsFor(rules.moves()));
    // Back over the stretch, frame by frame, every phase at once, and round again until a
    // whole pass changes nothing: what is left has a way on from every state, for ever.
    for (int32_t n = 0; n < frames && !done_; ++n) {
        // The last frame leads into frame 0, so the stretch is swept as a loop; frame 0 is read as
        // this pass may already have changed it.
        const int32_t then = at_ + 1 < length ? at_ + 1 : 0;
        const uint64_t* clear = rock_->frames.clear.data() + static_cast<size_t>(at_) * moveWords;
        for (int32_t phase = 0; phase < rules.phases(); ++phase) {
            steps_.statesLeadingInto(scratch_.data(), writable(then, rules.nextPhase(phase)),
                                     clear, phase);
            uint64_t* kept = writable(at_, phase);
            if (std::memcmp(kept, scratch_.data(), words * sizeof(uint64_t)) != 0) {
                std::copy(scratch_.begin(), scratch_.end(), kept);
                changed_ = true;
            }
        }
        // Only a pass that ends at frame 0 with nothing changed finishes: each layer began with
        // every resting state and a step can only shrink it, so the passes stop.
        if (at_ > 0) {
            --at_;
        } else if (changed_) {
            at_ = length - 1;
            changed_ = false;
        } else {
            done_ = true;
        }
    }
    return done_;
}

WayMap::WayMap(const RockTimeline& timeline, std::shared_ptr<WayCycle> known)
    : timeline_(timeline) {
    // A cycle already worked out is taken only when it was built on this very RockCycle object;
    // otherwise a new one starts from its rest states.
    if (known != nullptr && &known->rock() == timeline.cycle().get()) {
        cycle_ = std::move(known);
    } else {
        cycle_ = std::make_shared<WayCycle>(timeline.probe().rules(), timeline.cycle());
    }
    none_.assign(static_cast<size_t>(steps().layerWords()), 0);
}

// With 4 phases and a first phase of 3, frame 2 is in phase (3 + 2) % 4 = 1.
int32_t WayMap::phaseOf(int64_t frame) const {
    return static_cast<int32_t>((firstPhase_ + frame) % rules().phases());
}

// One call of transient() + 1 frames covers the whole transient, so this returns after a single
// pass.
void WayMap::beginIn(int32_t phase) {
    while (!beginIn(phase, timeline_.transient() + 1)) {
    }
}

bool WayMap::beginIn(int32_t phase, int32_t frames) {
    firstPhase_ = phase;
    const size_t phases = static_cast<size_t>(rules().phases());
    // The transients are kept per first phase, so beginning again in a phase already worked out
    // costs nothing; from -1 marks one not begun.
    if (transients_.size() != phases) {
        transients_.assign(phases, {});
        transientFrom_.assign(phases, -1);
    }
    std::vector<uint64_t>& transient = transients_[static_cast<size_t>(phase)];
    int32_t& from = transientFrom_[static_cast<size_t>(phase)];
    const int32_t count = timeline_.transient();
    const size_t words = static_cast<size_t>(steps().layerWords());
    if (from < 0) {
        transient.assign(static_cast<size_t>(count) * words, 0);
        from = count;
    }
    // Backwards from the stretch that repeats, a frame's states from the next frame's.
    for (int32_t n = 0; n < frames && from > 0; ++n) {
        const int32_t t = from - 1;
        // The transient's last frame leads into the cycle's frame 0, taken at the phase frame
        // count has.
        const uint64_t* after = t + 1 < count
                                    ? transient.data() + static_cast<size_t>(t + 1) * words
                                    : cycle_->layer(0, phaseOf(count));
        steps().statesLeadingInto(transient.data() + static_cast<size_t>(t) * words, after,
                                  timeline_.clearMoves(t), phaseOf(t));
        from = t;
    }
    return from == 0;
}

const uint64_t* WayMap::layer(int64_t frame) const {
    if (frame < 0) {
        frame = 0;
    }
    const int32_t transient = timeline_.transient();
    if (frame < transient) {
        const size_t words = static_cast<size_t>(steps().layerWords());
        const std::vector<uint64_t>* transient =
            static_cast<size_t>(firstPhase_) < transients_.size()
                ? &transients_[static_cast<size_t>(firstPhase_)]
                : nullptr;
        // A transient frame is read only when this first phase's transient is worked all the way
        // down to frame 0; otherwise the all-zero layer shows no way on.
        if (transient == nullptr || transient->size() < static_cast<size_t>(frame + 1) * words ||
            transientFrom_[static_cast<size_t>(firstPhase_)] != 0) {
            return none_.data();  // not worked out: beginIn comes first
        }
        return transient->data() + static_cast<size_t>(frame) * words;
    }
    // With a transient of 100 and a cycle of 320, frame 500 reads cycle frame (500 - 100) % 320 =
    // 80.
    const int32_t at = static_cast<int32_t>((frame - transient) % timeline_.cycleLength());
    return cycle_->layer(at, phaseOf(frame));
}

bool WayMap::wayFrom(int64_t frame, int32_t y, int32_t dy) const {
    if (!rules().canRest(y, dy)) {
        return false;
    }
    return bits::test(steps().row(layer(frame), dy), y - rules().lowestY());
}

int32_t WayMap::roomAt(int64_t frame, int32_t y, int32_t dy) const {
    if (!rules().canRest(y, dy)) {
        return 0;
    }
    return bits::roomAround(steps().row(layer(frame), dy), rules().heights(),
                            y - rules().lowestY());
}

// The held input is tried first and replaced only on strictly more room, so ties and a move into
// rock keep it; when the phase does not decide, only one is looked at. room gets 0 when the move
// is not clear or no state after it has room.
bool pilotsChoice(const WayMap& map, int64_t frame, int32_t y, int32_t dy, bool held,
                  int32_t* room) {
    const FlierRules& rules = map.rules();
    const int32_t moveY = y + dy;
    int32_t bestRoom = 0;
    bool best = held;
    if (rules.canRest(y, dy) && moveY >= rules.lowestMove() &&
        moveY < rules.lowestMove() + rules.moves() &&
        bits::test(map.timeline().clearMoves(frame), moveY - rules.lowestMove())) {
        const int32_t phase = map.phaseOf(frame);
        for (const bool climbing : {held, !held}) {
            const FlierRules::After after = rules.afterMove(moveY, dy, phase, climbing);
            const int32_t roomThere = map.roomAt(frame + 1, after.y, after.dy);
            if (roomThere > bestRoom) {
                bestRoom = roomThere;
                best = climbing;
            }
            if (!rules.decides(phase)) {
                break;  // the input does not count: both lead to the same
            }
        }
    }
    if (room != nullptr) {
        *room = bestRoom;
    }
    return best;
}

}  // namespace pilot
