/*
 * Proves the level on the game's background worker. prove builds a LevelProof of the robot at its
 * start, with its bare shape and the level's empty cells, into a shared ProofWork that the worker
 * advances in slices. takeVerdict hands the resulting Way over once.
 */
#include "editor/LiveProof.h"

#include <utility>

#include "flight/Flight.h"
#include "jobs/Background.h"
#include "pilot/Proof.h"

namespace editor {

namespace {

// A proof and what it flies; once over, the way it found, worked out beside the game too.
struct ProofWork {
    std::unique_ptr<pilot::LevelProof> proof;
    Entity robot;             // without its pictures
    pilot::EmptyCells cells;  // the level's empty cells, for the verdict's words
    Way answer;

    // Returns false until the proof ends; then it turns the result into a Way, using robot and
    // cells, and frees the proof.
    bool advance(int32_t frames) {
        if (!proof->advance(frames)) {
            return false;
        }
        answer = wayOf(proof->result(), robot, cells);
        proof.reset();
        return true;
    }
};

}  // namespace

struct LiveProof::State {
    std::shared_ptr<ProofWork> latest;
    jobs::Background background;
};

LiveProof::LiveProof() : state_(std::make_unique<State>()) {}

LiveProof::~LiveProof() = default;

void LiveProof::prove(const Physics& physics, const Entity& robot, const Level& level) {
    const Entity start = flight::robotAtStart(robot);
    auto work = std::make_shared<ProofWork>();
    work->proof = std::make_unique<pilot::LevelProof>(physics, start, level);
    work->robot = pilot::robotShape(start);
    work->cells = pilot::EmptyCells::of(level);
    state_->latest = work;
    // The lambda keeps its own share of the work, so latest names only the newest proof.
    state_->background.start([work](int32_t frames) { return work->advance(frames); });
}

void LiveProof::work(uint32_t budgetMs) {
    state_->background.work(budgetMs);
}

bool LiveProof::proving() const {
    return state_->background.busy();
}

bool LiveProof::takeVerdict(Way& way) {
    // Resetting latest below makes later calls false until the next prove.
    if (state_->latest == nullptr || !state_->background.takeDone()) {
        return false;
    }
    way = std::move(state_->latest->answer);
    state_->latest.reset();
    return true;
}

void LiveProof::finish() {
    state_->background.finish();
}

}  // namespace editor
