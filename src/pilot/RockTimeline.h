// The level as the robot meets it, frame after frame: for each frame of a flight that begins
// with the level in a given state, the heights at which the robot's move ends clear of rock. The
// level scrolls the same whatever the robot does, so one timeline serves every flight through
// it. It repeats itself once the level comes back to a state it was in a whole round before: a
// round's plain start at once, a round begun part-way into a tile's scroll after one round.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "physics/Physics.h"
#include "pilot/FlierRules.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace pilot {

// Tells which heights are clear of the rock around the robot in a level as it stands. Rows of
// the level that look alike around the robot give the same answer, so it keeps what it has
// worked out: a round of the level asks for the few shapes its rows have.
class RockProbe {
public:
    RockProbe(const Physics& physics, const Entity& robot);

    const FlierRules& rules() const { return rules_; }
    const Physics& physics() const { return physics_; }
    const Entity& robot() const { return robot_; }
    int32_t moveWords() const { return moveWords_; }

    // Sets the bits of `clear` (moveWords() words, move heights from rules().lowestMove()) where
    // the robot's move ends clear of the rock of `level` as it stands. `rows` (bands() of them)
    // gets what was read of each row the moves test, for rockColumn().
    void clearMoves(const Level& level, uint64_t* clear, int32_t* rows);
    int32_t bands() const { return static_cast<int32_t>(bands_.size()); }

    // For a move to `moveY` that ends in rock, given what clearMoves() gave `rows` for the
    // level: the level's own column whose rock stops it, with `underRobot` the own column under
    // the robot then; `underRobot` itself when the move ends clear.
    int32_t rockColumn(const int32_t* rows, int32_t moveY, int32_t underRobot,
                       int32_t levelColumns) const;

    // The level's own column under the robot.
    int32_t columnUnderRobot(const Level& level) const;

private:
    Physics physics_;
    Entity robot_;
    FlierRules rules_;
    int32_t moveWords_ = 0;
    // The move heights by the level row that the robot's collision tests for them.
    struct Band {
        int32_t row;
        int32_t first;  // move index of the band's first height
        int32_t count;
    };
    std::vector<Band> bands_;
    int32_t robotColumn_ = 0;
    // What a row of cells around the robot does to the moves its band tests.
    struct RowAnswer {
        std::vector<uint64_t> clear;  // moveWords() words, only the band's moves set
        std::vector<int8_t> stopper;  // per move of the band: -1, 0, 1 from the robot's column
    };
    static constexpr int8_t kClear = 2;
    std::vector<RowAnswer> answers_;
    std::map<std::vector<int32_t>, int32_t> known_;  // row read → its answer
};

// How far a level has scrolled: the column that stands first and the scroll since it did.
struct Scroll {
    int32_t firstColumn = 0;
    int32_t scrollX = 0;
    bool operator==(const Scroll& other) const {
        return firstColumn == other.firstColumn && scrollX == other.scrollX;
    }
};

// What a timeline notes of each frame.
struct RockFrames {
    std::vector<uint64_t> clear;  // the move heights clear of rock, moveWords() a frame
    std::vector<int32_t> columns;  // the level's own column under the robot
    std::vector<int32_t> rows;     // what the probe read of each row, bands() a frame
    std::vector<Scroll> scrolls;
    int32_t count() const { return static_cast<int32_t>(columns.size()); }
};

// The stretch of frames that repeats for ever, and the level as it begins: a timeline that
// comes to that level joins the stretch there.
struct RockCycle {
    Level start{0, 0, [](const std::string&) { return Tile(); }};
    RockFrames frames;
};

class RockTimeline {
public:
    // The frames of a flight that begins with `level` as it stands (copied: the timeline
    // scrolls its own). Given the stretch that another timeline of the same level repeats, it
    // joins that stretch as soon as its level comes to the stretch's start.
    RockTimeline(RockProbe& probe, const Level& level,
                 std::shared_ptr<const RockCycle> known = nullptr);

    // Scrolls the level on by up to `frames` frames, noting each. True once the timeline
    // repeats itself.
    bool advance(int32_t frames);
    bool done() const { return done_; }

    // Frames before the stretch that repeats, and the length of that stretch.
    int32_t transient() const { return transient_.count(); }
    int32_t cycleLength() const { return cycle_ ? cycle_->frames.count() : 0; }
    const std::shared_ptr<const RockCycle>& cycle() const { return cycle_; }

    // Of any frame from 0 on, once done: the move heights clear of rock, the level's own column
    // under the robot, and how far the level has scrolled.
    const uint64_t* clearMoves(int64_t frame) const;
    int32_t column(int64_t frame) const;
    Scroll scroll(int64_t frame) const;
    // The level's own column whose rock stops a move to `moveY` in frame `frame` (the column
    // under the robot when none does).
    int32_t rockColumn(int64_t frame, int32_t moveY) const;

    const RockProbe& probe() const { return probe_; }
    int32_t levelColumns() const { return level_.columns; }

    // The longest a level is followed looking for a repeat: a level whose tiles keep turning
    // into other tiles round after round is taken as it is in its last round.
    static constexpr int32_t kMostRounds = 8;

private:
    void note(RockFrames& frames);
    // Where a frame is noted: in the transient, or at that place in the cycle.
    const RockFrames& framesOf(int64_t frame, int32_t& at) const;

    RockProbe& probe_;
    Level level_;
    std::shared_ptr<const RockCycle> known_;
    Level roundAgo_;     // the level a whole round before the latest round's end
    int32_t round_ = 0;  // frames in one round of the level
    RockFrames transient_;
    std::shared_ptr<const RockCycle> cycle_;
    bool done_ = false;
};

// Whether two levels stand alike: the same tiles in the same places, scrolled alike.
bool sameShapes(const Level& a, const Level& b);

}  // namespace pilot
