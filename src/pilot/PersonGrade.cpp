#include "pilot/PersonGrade.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "pilot/HeightBits.h"
#include "pilot/Pilot.h"

namespace pilot {

namespace {

// Chances are whole numbers: a certain thing is kCertain.
constexpr uint64_t kCertain = uint64_t{1} << 32;
// Each moment a press can land at is one of this many, all alike; so is each speed the person
// may take the robot's speed for.
constexpr int32_t kMoments = 2 * kHandSpread + 1;
constexpr int32_t kSpeedsJudged = 2 * kSpeedMisjudged + 1;
// What the person's hands remember between two frames where the input counts: whether the key
// is down, and how many frames after the coming one the next press or release can land at the
// earliest (0 when it may land on time).
constexpr int32_t kWaits = kHandSpread + kHandTurnFrames + 1;
constexpr int32_t kHands = 2 * kWaits;

int32_t handsIndex(bool down, int32_t wait) {
    return (down ? kWaits : 0) + wait;
}

// What becomes of a press or release asked for in a frame where the input counts, landing at
// `moment` frames off it: whether that frame still reads the key as it was, and how long the
// next change must then wait. `gap` frames lie between two frames where the input counts.
struct Landing {
    bool late;
    int32_t wait;
};

Landing landing(int32_t moment, int32_t wait, int32_t gap) {
    const int32_t landsAt = std::max(moment, wait);  // frames after the frame that counts
    const int32_t nextWait = std::max(0, landsAt + kHandTurnFrames - gap);
    return Landing{landsAt > 0, std::min(nextWait, kWaits - 1)};
}

}  // namespace

// The flight from frame to frame where the input counts, and what the grading keeps between its
// steps.
struct PersonGrading::Work {
    explicit Work(const WayMap& map) : map(map), rules(map.rules()) {}

    const WayMap& map;
    const FlierRules& rules;
    int32_t round = kFramesPerLoop;
    std::vector<int32_t> counting;  // the frames of the round where the input counts
    // The states (height index and speed row, as height + heights * row) that a flight can be
    // in at each counting frame with a way on.
    std::vector<std::vector<int32_t>> states;
    int32_t startState = -1;  // where the robot is at the first counting frame, -1 if crashed
    int32_t startCrash = -1;  // the column whose rock it met before that, -1 if none

    int32_t step = 0;
    // The share of the flights in each state and hands, at this counting frame and the next.
    std::vector<uint64_t> mass;
    std::vector<uint64_t> nextMass;
    uint64_t through = 0;           // the share that got through the round
    std::vector<uint64_t> lost;     // per column
    std::vector<uint64_t> arrived;  // per column
    std::map<std::tuple<int32_t, int32_t, int32_t, bool>, int32_t> doomedColumns;

    int32_t packed(int32_t y, int32_t dy) const {
        return (y - rules.lowestY()) + rules.heights() * (dy + rules.fastest());
    }
    int32_t yOf(int32_t state) const { return rules.lowestY() + state % rules.heights(); }
    int32_t dyOf(int32_t state) const { return state / rules.heights() - rules.fastest(); }
    int32_t endOf(size_t k) const {
        return k + 1 < counting.size() ? counting[k + 1] : round;
    }

    struct Flown {
        int32_t state = -1;    // at the stretch's end, with a way on; -1 when not
        int32_t crashed = -1;  // the frame of the crash, when it crashed in the stretch
        int32_t rock = -1;     // and the level's own column whose rock it met
        int32_t y = 0;         // where it is at the stretch's end otherwise
        int32_t dy = 0;
    };

    // From frame `from` to frame `to` (not flown), the input read in `from` being `climbing`.
    Flown fly(int32_t from, int32_t to, int32_t y, int32_t dy, bool climbing) const {
        const RockTimeline& timeline = map.timeline();
        Flown flown;
        for (int32_t t = from; t < to; ++t) {
            const int32_t moveY = y + dy;
            const int32_t m = moveY - rules.lowestMove();
            if (m < 0 || m >= rules.moves() || !bits::test(timeline.clearMoves(t), m)) {
                flown.crashed = t;
                flown.rock = timeline.rockColumn(t, moveY);
                return flown;
            }
            const FlierRules::After after =
                rules.afterMove(moveY, dy, map.phaseOf(t), t == from && climbing);
            y = after.y;
            dy = after.dy;
        }
        flown.y = y;
        flown.dy = dy;
        if (map.wayFrom(to, y, dy)) {
            flown.state = packed(y, dy);
        }
        return flown;
    }

    // Where a flight past saving crashes if the person keeps the key as it is.
    int32_t doomedColumn(int32_t from, int32_t y, int32_t dy, bool down) {
        const auto key = std::make_tuple(from, y, dy, down);
        const auto found = doomedColumns.find(key);
        if (found != doomedColumns.end()) {
            return found->second;
        }
        const RockTimeline& timeline = map.timeline();
        int32_t column = timeline.column(from + 2 * round);
        for (int32_t t = from; t < from + 2 * round; ++t) {
            const int32_t moveY = y + dy;
            const int32_t m = moveY - rules.lowestMove();
            if (m < 0 || m >= rules.moves() || !bits::test(timeline.clearMoves(t), m)) {
                column = timeline.rockColumn(t, moveY);
                break;
            }
            const FlierRules::After after = rules.afterMove(moveY, dy, map.phaseOf(t), down);
            y = after.y;
            dy = after.dy;
        }
        doomedColumns.emplace(key, column);
        return column;
    }
};

PersonGrading::PersonGrading(const WayMap& map, int32_t startY) : map_(map), startY_(startY) {}

void PersonGrading::begin() {
    work_ = std::make_shared<Work>(map_);
    Work& w = *work_;
    const FlierRules& rules = w.rules;
    const WaySteps& steps = map_.steps();
    const int32_t columns = std::max(map_.timeline().levelColumns(), 0);
    w.lost.assign(static_cast<size_t>(columns), 0);
    w.arrived.assign(static_cast<size_t>(columns), 0);
    verdict_.lostPerMille.assign(static_cast<size_t>(columns), 0);
    verdict_.alivePerMille.assign(static_cast<size_t>(columns), 0);
    for (int32_t t = 0; t < w.round; ++t) {
        if (rules.decides(map_.phaseOf(t))) {
            w.counting.push_back(t);
        }
    }
    if (w.counting.empty() || !map_.wayFrom(0, startY_, 0)) {
        return;
    }
    const Work::Flown first = w.fly(0, w.counting.front(), startY_, 0, false);
    w.startState = first.state;
    w.startCrash = first.crashed >= 0 ? first.rock : -1;
    if (first.state < 0) {
        return;
    }
    // Every state a flight can reach with a way on, from frame to frame.
    const size_t words = static_cast<size_t>(steps.layerWords());
    std::vector<uint64_t> reach(words, 0);
    std::vector<uint64_t> next(words, 0);
    bits::set(steps.row(reach.data(), 0), startY_ - rules.lowestY());
    size_t k = 0;
    w.states.resize(w.counting.size());
    for (int32_t t = 0; t < w.round && k < w.counting.size(); ++t) {
        const uint64_t* ways = map_.layer(t);
        for (size_t i = 0; i < words; ++i) {
            reach[i] &= ways[i];
        }
        if (t == w.counting[k]) {
            for (int32_t dy = -rules.fastest(); dy <= rules.fastest(); ++dy) {
                const uint64_t* row = steps.row(reach.data(), dy);
                for (int32_t i = 0; i < rules.heights(); ++i) {
                    if (bits::test(row, i)) {
                        w.states[k].push_back(w.packed(rules.lowestY() + i, dy));
                    }
                }
            }
            ++k;
        }
        steps.statesReachedFrom(next.data(), reach.data(), map_.timeline().clearMoves(t),
                                map_.phaseOf(t));
        reach.swap(next);
    }
    const size_t all = static_cast<size_t>(rules.heights() * rules.speeds() * kHands);
    w.mass.assign(all, 0);
    w.nextMass.assign(all, 0);
    w.mass[static_cast<size_t>(w.startState * kHands + handsIndex(false, 0))] = kCertain;
}

// One counting frame, from the first on: where the flights go with the person's choices, and
// where those that are lost crash.
void PersonGrading::forwardStep() {
    Work& w = *work_;
    const FlierRules& rules = w.rules;
    const RockTimeline& timeline = map_.timeline();
    const size_t k = static_cast<size_t>(w.step);
    const bool last = k + 1 == w.counting.size();
    const int32_t from = w.counting[k];
    const int32_t to = w.endOf(k);
    const int32_t gap = to - from;
    const std::vector<int32_t>& states = w.states[k];
    uint64_t alive = 0;
    for (const int32_t s : states) {
        for (int32_t h = 0; h < kHands; ++h) {
            alive += w.mass[static_cast<size_t>(s * kHands + h)];
        }
    }
    const size_t here = static_cast<size_t>(timeline.column(from));
    if (here < w.arrived.size() && w.arrived[here] == 0) {
        w.arrived[here] = alive;
    }
    auto lose = [&](const Work::Flown& flown, bool down, uint64_t mass) {
        int32_t column = -1;
        if (flown.crashed >= 0) {
            column = flown.rock;
        } else {
            column = w.doomedColumn(to, flown.y, flown.dy, down);
        }
        if (column >= 0 && static_cast<size_t>(column) < w.lost.size()) {
            w.lost[static_cast<size_t>(column)] += mass;
        }
    };
    for (size_t i = 0; i < states.size(); ++i) {
        const int32_t s = states[i];
        const int32_t y = w.yOf(s);
        const int32_t dy = w.dyOf(s);
        bool flownYet = false;
        Work::Flown up;
        Work::Flown down;
        for (const bool keyDown : {false, true}) {
            for (int32_t wait = 0; wait < kWaits; ++wait) {
                const size_t hands = static_cast<size_t>(handsIndex(keyDown, wait));
                const uint64_t mass = w.mass[static_cast<size_t>(s * kHands) + hands];
                if (mass == 0) {
                    continue;
                }
                if (!flownYet) {
                    up = w.fly(from, to, y, dy, false);
                    down = w.fly(from, to, y, dy, true);
                    flownYet = true;
                }
                // The person takes the robot's speed for one of the speeds around it and does
                // what the pilot would do at that speed.
                int32_t wantDown = 0;
                for (int32_t error = -kSpeedMisjudged; error <= kSpeedMisjudged; ++error) {
                    const int32_t judged = rules.canRest(y, dy + error) ? dy + error : dy;
                    wantDown += pilotsChoice(map_, from, y, judged, keyDown) ? 1 : 0;
                }
                for (const bool wanted : {keyDown, !keyDown}) {
                    const int32_t judgements = wanted ? wantDown : kSpeedsJudged - wantDown;
                    const uint64_t share = mass * static_cast<uint64_t>(judgements) /
                                           static_cast<uint64_t>(kSpeedsJudged);
                    if (share == 0) {
                        continue;
                    }
                    auto arrive = [&](bool read, bool nowDown, int32_t nextWait,
                                      uint64_t part) {
                        const Work::Flown& flown = read ? down : up;
                        if (flown.state < 0) {
                            lose(flown, nowDown, part);
                        } else if (last) {
                            w.through += part;
                        } else {
                            w.nextMass[static_cast<size_t>(flown.state * kHands +
                                                           handsIndex(nowDown, nextWait))] +=
                                part;
                        }
                    };
                    if (wanted == keyDown) {
                        arrive(keyDown, keyDown, std::max(0, wait - gap), share);
                    } else if (wait >= gap) {
                        // Too soon after the last change: the key stays as it is for now.
                        arrive(keyDown, keyDown, wait - gap, share);
                    } else {
                        for (int32_t moment = -kHandSpread; moment <= kHandSpread; ++moment) {
                            const Landing l = landing(moment, wait, gap);
                            arrive(l.late ? keyDown : wanted, wanted, l.wait, share / kMoments);
                        }
                    }
                }
            }
        }
    }
    for (const int32_t s : states) {
        std::fill_n(w.mass.begin() + s * kHands, kHands, 0);
    }
    std::swap(w.mass, w.nextMass);
    if (last) {
        finish();
    } else {
        ++w.step;
    }
}

void PersonGrading::finish() {
    Work& w = *work_;
    verdict_.through =
        static_cast<int32_t>((w.through * static_cast<uint64_t>(kPersonFlights) + kCertain / 2) /
                             kCertain);
    verdict_.grade = gradeFor(verdict_.through);
    uint64_t most = 0;
    for (size_t c = 0; c < w.lost.size(); ++c) {
        if (w.lost[c] > most) {
            most = w.lost[c];
            verdict_.tightestColumn = static_cast<int32_t>(c);
        }
        verdict_.alivePerMille[c] = static_cast<int32_t>(w.arrived[c] * 1000 / kCertain);
        if (w.lost[c] > 0) {
            const uint64_t arrived = std::max(w.arrived[c], w.lost[c]);
            verdict_.lostPerMille[c] = static_cast<int32_t>(w.lost[c] * 1000 / arrived);
        }
    }
    verdict_.graded = true;
    done_ = true;
    work_.reset();
}

bool PersonGrading::advance(int32_t steps) {
    for (int32_t n = 0; n < steps && !done_; ++n) {
        if (work_ == nullptr) {
            begin();
            if (work_->startState < 0) {
                // Not even the first stretch gets through: nothing to choose.
                verdict_.through = 0;
                verdict_.grade = Grade::Expert;
                if (work_->startCrash >= 0) {
                    verdict_.tightestColumn = work_->startCrash;
                }
                verdict_.graded = true;
                done_ = true;
                work_.reset();
            }
        } else {
            forwardStep();
        }
    }
    return done_;
}

}  // namespace pilot
