// The whole proof that a level can be flown, the question the level checker answers: from each
// way a round can begin (the climb rule's phase and the level's scroll remainder carry over from
// the round before), whether a way goes on round after round for ever. The first start without
// one is followed until every flight from it has crashed, to name the rock that stops them. A
// passable level gets its way from a round's plain start (what the pilot flies, and every height
// a way goes on from, frame by frame) and its grade for a person. Worked out a few frames at a
// time, so that it can run beside the game and be given up at any frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "physics/Physics.h"
#include "pilot/PersonGrade.h"
#include "pilot/Pilot.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace pilot {

// What the flight rules read of the robot: its box and its speed, without its pictures.
Entity robotShape(const Entity& robot);

// A copy of the level that shares nothing with it, for the pilot to fly: every cell's tile
// without its pictures (whose frame lists belong to the game's thread), and the tiles of the
// columns that scroll back in taken from a table read once through the level's own reader,
// instead of from their files at every turn. Flown, it is the level the game would fly.
Level levelShapes(const Level& level);

// The same, as a round begins with the level: its own column 0 first, every tile on its cell,
// nothing scrolled.
Level levelShapesAtItsStart(const Level& level);

// How many times round the way from the plain start is followed, for its narrowest point.
constexpr int32_t kProofLoops = 3;

struct ProofResult {
    bool passable = false;
    // The way from a round's plain start, kProofLoops times round: the pilot's flight, and at
    // each frame every height from which a way goes on. When no way goes on from the plain
    // start: every flight from it, followed to the last crash.
    Flightplan flight;
    // When the level can't be flown: every flight from the first start without a way on (the
    // plain one, or `failedStart`), followed until the last of them crashed, and whether it was
    // the plain one.
    Flightplan failed;
    bool failedAtPlainStart = false;
    Start failedStart;
    // How many ways a round can begin were looked at.
    size_t startsFlown = 0;
    // A passable level's grade for a person.
    PersonVerdict person;
};

class LevelProof {
public:
    // Proves `level` as it stands, from a round's start: the level's own column 0 first and
    // nothing scrolled, whatever a round in progress has scrolled it to, and the robot at its
    // start and at rest. `everyStart` false looks at the plain start only. The proof keeps copies
    // of the level's and the robot's shapes that share nothing with them: once built, it may be
    // advanced on another thread while the game goes on with its level.
    LevelProof(const Physics& physics, const Entity& robot, const Level& level,
               bool everyStart = true);
    ~LevelProof();

    // Works on, up to about `frames` frames' worth. Returns true once the proof is over.
    bool advance(int32_t frames);
    bool done() const { return done_; }

    // Whole once the proof is over.
    const ProofResult& result() const { return result_; }

private:
    struct Work;
    void checkStarts();
    void traceTheWay(int32_t frames);
    void findTheCrash(int32_t frames);

    Physics physics_;
    Entity robot_;
    Level original_;  // the level's shapes, without pictures
    std::vector<Start> starts_;
    std::unique_ptr<Work> work_;
    ProofResult result_;
    bool done_ = false;
};

// The whole proof at once.
ProofResult proveLevel(const Physics& physics, const Entity& robot, const Level& level,
                       bool everyStart = true);

}  // namespace pilot
