/*
 * Works out a cave fill beside the game. start copies the physics, the robot's start shape, the
 * author's cave, the seed and the grade into a shared Work, the worker advances it in slices, and
 * takeOutcome hands its outcome over once.
 */
#include "editor/LiveFill.h"

#include <utility>

#include "flight/Flight.h"
#include "pilot/Proof.h"

namespace editor {

// What a fill works on: its own copies, and the generator's work once the first slice has
// begun it (so that the game's thread never designs a cave).
struct LiveFill::Work {
    Physics physics;
    Entity robot;
    generator::Cave author;
    uint64_t seed = 0;
    pilot::Grade grade = pilot::Grade::Fair;
    std::unique_ptr<generator::CaveFill> fill;
    generator::FillOutcome outcome;

    // Returns false while the fill still runs, and true on the slice that ends it, after its
    // outcome is kept.
    bool advance(int32_t frames) {
        if (fill == nullptr) {
            fill = std::make_unique<generator::CaveFill>(physics, robot, author, seed, grade);
        }
        if (!fill->advance(frames)) {
            return false;
        }
        outcome = fill->outcome();
        fill.reset();
        return true;
    }
};

// A fill already begun keeps the grade that start copied into its Work.
void LiveFill::stepGrade() {
    switch (grade) {
        case pilot::Grade::Easy:
            grade = pilot::Grade::Fair;
            break;
        case pilot::Grade::Fair:
            grade = pilot::Grade::Hard;
            break;
        case pilot::Grade::Hard:
            grade = pilot::Grade::Expert;
            break;
        case pilot::Grade::Expert:
            grade = pilot::Grade::Easy;
            break;
    }
}

void LiveFill::start(const Physics& physics, const Entity& robot, const generator::Cave& author,
                     uint64_t seed) {
    auto work = std::make_shared<Work>();
    work->physics = physics;
    work->robot = pilot::robotShape(flight::robotAtStart(robot));
    work->author = author;
    work->seed = seed;
    work->grade = grade;
    work_ = work;
    // The lambda holds its own share of the Work, so replacing work_ leaves an older job's Work
    // alive while that job holds it.
    background_.start([work](int32_t frames) { return work->advance(frames); });
}

bool LiveFill::takeOutcome(generator::FillOutcome& outcome) {
    // Resetting work_ below makes a second call false.
    if (work_ == nullptr || !background_.takeDone()) {
        return false;
    }
    outcome = std::move(work_->outcome);
    work_.reset();
    return true;
}

}  // namespace editor
