// The generator: a whole cave, or the columns an author left empty filled with cave, proven
// passable by the level checker's own proof and graded for a person at exactly the grade asked
// for. It steers its designs toward the grade by their tightness, proving each in turn; worked
// out a few frames at a time like the proof, so that it can run beside the game and be given up
// at any frame (or on a thread of its own: it shares nothing with the game's objects).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "generator/Cave.h"
#include "physics/Physics.h"
#include "pilot/PersonGrade.h"
#include "pilot/Proof.h"
#include "world/Entity.h"

namespace generator {

struct FillOutcome {
    bool filled = false;
    // The author's columns as they were and every empty column filled; the author's alone
    // when no fill was found.
    Cave cave;
    // The proof of the filled cave, every way a round can begin, with its grade for a person.
    pilot::ProofResult proof;
    // When no fill was found: the column no fill gets past (the author's closed column, or
    // where the flights crashed); -1 otherwise, and when the author left no column empty.
    int32_t blockedColumn = -1;
    // Designs proved on the way (each from a round's plain start, the last also from every way
    // a round can begin).
    int32_t designsProved = 0;
};

// The most designs the generator judges before it gives up.
constexpr int32_t kMostDesigns = 40;

// A fill made a slice at a time. It keeps its own copies of everything it works on (the author's
// cave, the robot's shape, the collision context, and the levels it proves), so once built it
// may be advanced on another thread while the game goes on; or in slices between frames, each
// slice a few frames' worth of proof plus, when a design's proof ends, the next design and the
// start of its proof (bench/generator_bench.cpp times the longest slice).
class CaveFill {
public:
    // Fills the empty columns of `author` for a robot of `robot`'s shape flying by `physics`
    // from a round's start, wherever `robot` is now; the same author, seed and grade give the
    // same cave on every machine. Building it makes the first design and starts its proof.
    CaveFill(const Physics& physics, const Entity& robot, const Cave& author, uint64_t seed,
             pilot::Grade grade);
    ~CaveFill();

    // Works on, up to about `frames` frames' worth of proof. True once over.
    bool advance(int32_t frames);
    bool done() const { return done_; }
    const FillOutcome& outcome() const { return outcome_; }

private:
    // What a design's proof said.
    struct Verdict {
        bool passable = false;
        pilot::Grade grade = pilot::Grade::Expert;
        int32_t trouble = -1;  // where the flights crashed, or most of a person's
    };
    struct Seen {
        Cave cave;
        Verdict verdict;
    };

    void startRound();
    void nextDesign();
    void judge(const Verdict& verdict);
    void finish(bool filled, int32_t blockedColumn);
    // The author's column at `column` or just after it; -1 when there is none so near.
    int32_t authorsColumnFrom(int32_t column) const;

    Physics physics_;
    Entity robot_;
    Cave author_;
    uint64_t seed_ = 0;
    pilot::Grade grade_;
    // The bracket of tightness the grade lies in, as far as the designs judged tell.
    int32_t looser_ = 0;
    int32_t tighter_ = 0;
    int32_t tightness_ = 0;
    int32_t round_ = 0;   // which seed of the designs
    int32_t judged_ = 0;  // designs judged, proved or seen before
    Cave candidate_;
    std::vector<Seen> seen_;
    std::unique_ptr<pilot::LevelProof> proof_;
    bool everyStart_ = false;
    int32_t trouble_ = -1;  // the column the last trouble was at
    FillOutcome outcome_;
    bool done_ = false;
};

// The whole fill at once.
FillOutcome fillCave(const Physics& physics, const Entity& robot, const Cave& author, uint64_t seed,
                     pilot::Grade grade);

// A whole new cave: the fill of a level with no tile in it.
FillOutcome generateCave(const Physics& physics, const Entity& robot, uint64_t seed,
                         pilot::Grade grade);

}  // namespace generator
