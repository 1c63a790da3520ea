// The whole proof that a level can be flown, the question the level checker answers: three times
// round from a round's plain start, then once round from each of the other ways a round can begin
// (the climb rule's phase and the level's scroll remainder carry over from the round before). It
// stops at the first start from which no flight gets through. Flown a few frames at a time, so
// that it can run beside the game and be given up at any frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "physics/Physics.h"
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

// How many times round the plain start is flown.
constexpr int32_t kProofLoops = 3;

struct ProofResult {
    bool passable = false;
    // The flight from a round's plain start, kProofLoops times round, with its way.
    Flightplan flight;
    // When the level can't be flown: the flight that failed (the plain one, or one round from
    // `failedStart`), and whether it was the plain one.
    Flightplan failed;
    bool failedAtPlainStart = false;
    Start failedStart;
    // How many ways a round can begin were flown.
    size_t startsFlown = 0;
};

class LevelProof {
public:
    // Proves `level` as it stands, from a round's start: the level's own column 0 first and
    // nothing scrolled, whatever a round in progress has scrolled it to, and the robot at its
    // start and at rest. `everyStart` false flies the plain start only. The proof keeps copies of
    // the level's and the robot's shapes that share nothing with them: once built, it may be
    // advanced on another thread while the game goes on with its level.
    LevelProof(const Physics& physics, const Entity& robot, const Level& level,
               bool everyStart = true);

    // Flies up to `frames` more frames. Returns true once the proof is over.
    bool advance(int32_t frames);
    bool done() const { return done_; }

    // Whole once the proof is over.
    const ProofResult& result() const { return result_; }

private:
    void beginSearch();

    Physics physics_;
    Entity robot_;
    Level original_;  // the level's shapes, without pictures
    Level flown_;     // the copy the current search scrolls
    std::vector<Start> starts_;
    size_t next_ = 0;  // the start the current search flies
    std::unique_ptr<PassageSearch> search_;
    ProofResult result_;
    bool done_ = false;
};

// The whole proof at once.
ProofResult proveLevel(const Physics& physics, const Entity& robot, const Level& level,
                       bool everyStart = true);

}  // namespace pilot
