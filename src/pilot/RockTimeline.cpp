/*
 * Works out, for a level that scrolls on its own, which robot move heights end clear of rock at
 * each frame, and splits the frames into a transient and a stretch that repeats. RockProbe groups
 * the move heights into bands by the level row their collision reads, and caches each band's
 * answer under the cells around the robot. RockTimeline notes a frame, scrolls its own copy of the
 * level, and at each round's end compares it with the level a round earlier. A match, or
 * kMostRounds rounds, makes the last round the cycle, and the readers map any frame number into
 * transient or cycle.
 */
#include "pilot/RockTimeline.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "flight/Flight.h"
#include "pilot/HeightBits.h"

namespace pilot {

namespace {

// Only the fields a collision can read are compared (type, size parts, box), so tiles that differ
// only in pictures count as alike.
bool sameTile(const Tile& a, const Tile& b) {
    return a.type == b.type && a.size == b.size && a.half == b.half && a.third == b.third &&
           a.quarter == b.quarter && a.box.x == b.box.x && a.box.y == b.box.y &&
           a.box.w == b.box.w && a.box.h == b.box.h;
}

Entity bareRobot(const Entity& robot) {
    Entity bare(robot.box.x, robot.box.y, robot.box.w, robot.box.h);
    return bare;
}

}  // namespace

// Size and scroll come first, so two levels are alike only when they stand at the same first
// column and the same pixel of scroll; every cell is then compared with sameTile.
bool sameShapes(const Level& a, const Level& b) {
    if (a.rows != b.rows || a.columns != b.columns || a.scrollX != b.scrollX ||
        a.scrollY != b.scrollY || a.firstColumn != b.firstColumn) {
        return false;
    }
    for (size_t r = 0; r < a.grid.size(); ++r) {
        for (size_t c = 0; c < a.grid[r].size(); ++c) {
            if (!sameTile(a.grid[r][c], b.grid[r][c])) {
                return false;
            }
        }
    }
    return true;
}

RockProbe::RockProbe(const Physics& physics, const Entity& robot)
    : physics_(physics),
      robot_(bareRobot(robot)),
      rules_(physics, robot_),
      moveWords_(bits::wordsFor(rules_.moves())) {
    // robotColumn_ is taken with the robot at its own height, then the same copy is moved to each
    // move height to find its row. Heights in a row on one level row make one band: moves 0 to 2
    // on row 3 and 3 to 9 on row 4 give bands {3,0,3} and {4,3,7}.
    Entity flier = robot_;
    flight::takeCellOfCentre(physics_, flier);
    robotColumn_ = flier.column;
    for (int32_t m = 0; m < rules_.moves(); ++m) {
        flier.box.y = rules_.lowestMove() + m;
        flight::takeCellOfCentre(physics_, flier);
        if (bands_.empty() || bands_.back().row != flier.row) {
            bands_.push_back(Band{flier.row, m, 0});
        }
        ++bands_.back().count;
    }
}

int32_t RockProbe::columnUnderRobot(const Level& level) const {
    return level.ownColumn(robotColumn_);
}

// Each band's answer sets only its own moves' bits, so zeroing first and OR-ing every band in
// gives the whole mask. The key holds the band's row, the level's size and, per column around the
// robot, -1 when off the level or else the tile's nine shape values; an answer is reused only for
// the same row with the same cells.
void RockProbe::clearMoves(const Level& level, uint64_t* clear, int32_t* rows) {
    std::fill(clear, clear + moveWords_, uint64_t{0});
    std::vector<int32_t> key;
    for (size_t b = 0; b < bands_.size(); ++b) {
        const Band& band = bands_[b];
        // What the collision reads of the level for this row: the three cells around the
        // robot's, as they stand.
        key.assign({band.row, level.rows, level.columns});
        for (int32_t c = robotColumn_ - 1; c <= robotColumn_ + 1; ++c) {
            if (!level.contains(band.row, c)) {
                key.push_back(-1);
                continue;
            }
            const Tile& t = level.grid[static_cast<size_t>(band.row)][static_cast<size_t>(c)];
            key.insert(key.end(), {static_cast<int32_t>(t.type), t.size, t.half, t.third,
                                   t.quarter, t.box.x, t.box.y, t.box.w, t.box.h});
        }
        auto found = known_.find(key);
        if (found == known_.end()) {
            RowAnswer answer;
            answer.clear.assign(static_cast<size_t>(moveWords_), 0);
            answer.stopper.assign(static_cast<size_t>(band.count), kClear);
            // Each move is tested from rest at the robot's own x, so the answer rests on the key's
            // cells alone. A stopping cell is kept as its offset from the robot's column, and
            // kClear marks a move that ends clear.
            Entity flier = robot_;
            for (int32_t m = band.first; m < band.first + band.count; ++m) {
                flier.box.x = robot_.box.x;
                flier.box.y = rules_.lowestMove() + m;
                flier.dx = 0;
                flier.dy = 0;
                const flight::Cell stop = flight::cellThatStops(physics_, flier, level);
                if (stop.column < 0) {
                    bits::set(answer.clear.data(), m);
                } else {
                    answer.stopper[static_cast<size_t>(m - band.first)] =
                        static_cast<int8_t>(stop.column - robotColumn_);
                }
            }
            answers_.push_back(std::move(answer));
            found = known_.emplace(key, static_cast<int32_t>(answers_.size() - 1)).first;
        }
        rows[b] = found->second;
        const RowAnswer& answer = answers_[static_cast<size_t>(found->second)];
        for (int32_t w = 0; w < moveWords_; ++w) {
            clear[w] |= answer.clear[static_cast<size_t>(w)];
        }
    }
}

int32_t RockProbe::rockColumn(const int32_t* rows, int32_t moveY, int32_t underRobot,
                              int32_t levelColumns) const {
    // The band holding move index m gives the stopper; a band whose rows entry lies outside
    // answers_ is passed over, and when no band holds m, underRobot comes back.
    const int32_t m = moveY - rules_.lowestMove();
    for (size_t b = 0; b < bands_.size(); ++b) {
        const Band& band = bands_[b];
        if (m < band.first || m >= band.first + band.count || rows[b] < 0 ||
            static_cast<size_t>(rows[b]) >= answers_.size()) {
            continue;
        }
        const int8_t stopper =
            answers_[static_cast<size_t>(rows[b])].stopper[static_cast<size_t>(m - band.first)];
        if (stopper == kClear || levelColumns <= 0) {
            return underRobot;
        }
        return wrapIndex(int64_t{underRobot} + stopper, levelColumns);
    }
    return underRobot;
}

RockTimeline::RockTimeline(RockProbe& probe, const Level& level,
                           std::shared_ptr<const RockCycle> known)
    : probe_(probe), level_(level), known_(std::move(known)), roundAgo_(level) {
    // One round of the level: its columns of tiles, at the level's scroll a frame.
    round_ = std::max<int32_t>(
        1, level.columns * probe.physics().tileSize / -flight::kScrollPerFrame);
}

void RockTimeline::note(RockFrames& frames) {
    const size_t words = static_cast<size_t>(probe_.moveWords());
    // The new frame's space is appended first and filled in place at the tail, so frame n sits at
    // n times moveWords in clear and n times bands in rows.
    frames.clear.resize(frames.clear.size() + words);
    const size_t bands = static_cast<size_t>(probe_.bands());
    frames.rows.resize(frames.rows.size() + bands);
    probe_.clearMoves(level_, frames.clear.data() + frames.clear.size() - words,
                      frames.rows.data() + frames.rows.size() - bands);
    frames.columns.push_back(probe_.columnUnderRobot(level_));
    frames.scrolls.push_back(Scroll{level_.firstColumn, level_.scrollX});
}

bool RockTimeline::advance(int32_t frames) {
    for (int32_t n = 0; n < frames && !done_; ++n) {
        // The test comes before noting, so a joining timeline's transient ends just before the
        // known stretch's first frame, and that frame is not stored a second time.
        if (known_ && known_->frames.count() > 0 &&
            Scroll{level_.firstColumn, level_.scrollX} == known_->frames.scrolls.front() &&
            sameShapes(level_, known_->start)) {
            cycle_ = known_;
            done_ = true;
            break;
        }
        note(transient_);
        level_.scroll(flight::kScrollPerFrame, 0);
        const int32_t noted = transient_.count();
        if (noted % round_ != 0) {
            continue;
        }
        if (sameShapes(level_, roundAgo_) || noted / round_ >= kMostRounds) {
            // The last round comes again and again: it is the stretch that repeats.
            auto cycle = std::make_shared<RockCycle>();
            cycle->start = roundAgo_;
            const size_t words = static_cast<size_t>(probe_.moveWords());
            // kept is where the last round began: with round_ 320, a match at 640 noted frames
            // leaves frames 0 to 319 as transient and moves 320 to 639 into the cycle; a match at
            // 320 leaves no transient.
            const size_t kept = static_cast<size_t>(noted - round_);
            RockFrames& from = transient_;
            RockFrames& to = cycle->frames;
            to.clear.assign(from.clear.begin() + static_cast<std::ptrdiff_t>(kept * words),
                            from.clear.end());
            to.columns.assign(from.columns.begin() + static_cast<std::ptrdiff_t>(kept),
                              from.columns.end());
            to.scrolls.assign(from.scrolls.begin() + static_cast<std::ptrdiff_t>(kept),
                              from.scrolls.end());
            const size_t bands = static_cast<size_t>(probe_.bands());
            to.rows.assign(from.rows.begin() + static_cast<std::ptrdiff_t>(kept * bands),
                           from.rows.end());
            from.rows.resize(kept * bands);
            from.clear.resize(kept * words);
            from.columns.resize(kept);
            from.scrolls.resize(kept);
            cycle_ = std::move(cycle);
            done_ = true;
        } else {
            roundAgo_ = level_;
        }
    }
    return done_;
}

const RockFrames& RockTimeline::framesOf(int64_t frame, int32_t& at) const {
    // Past the transient the cycle is read, so the timeline must be done. With a transient of 320
    // and a cycle of 320, frame 1000 lands at (1000 - 320) % 320 = 40 in the cycle.
    if (frame < transient_.count()) {
        at = static_cast<int32_t>(std::max<int64_t>(frame, 0));
        return transient_;
    }
    at = static_cast<int32_t>((frame - transient_.count()) % cycle_->frames.count());
    return cycle_->frames;
}

const uint64_t* RockTimeline::clearMoves(int64_t frame) const {
    int32_t at = 0;
    const RockFrames& frames = framesOf(frame, at);
    return frames.clear.data() + static_cast<size_t>(at) * static_cast<size_t>(probe_.moveWords());
}

int32_t RockTimeline::column(int64_t frame) const {
    int32_t at = 0;
    return framesOf(frame, at).columns[static_cast<size_t>(at)];
}

int32_t RockTimeline::rockColumn(int64_t frame, int32_t moveY) const {
    int32_t at = 0;
    const RockFrames& frames = framesOf(frame, at);
    return probe_.rockColumn(
        frames.rows.data() + static_cast<size_t>(at) * static_cast<size_t>(probe_.bands()), moveY,
        frames.columns[static_cast<size_t>(at)], level_.columns);
}

Scroll RockTimeline::scroll(int64_t frame) const {
    int32_t at = 0;
    return framesOf(frame, at).scrolls[static_cast<size_t>(at)];
}

}  // namespace pilot
