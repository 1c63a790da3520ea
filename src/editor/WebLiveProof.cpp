// The live proof in the browser, where the game has no thread to spare: the proof flies in the
// slices of time the game hands it between its frames, and a newer one simply takes its place.
#include <chrono>
#include <utility>

#include "editor/LiveProof.h"
#include "flight/Flight.h"
#include "pilot/Proof.h"

namespace editor {

namespace {

// Frames flown between two looks at the clock: well under a millisecond.
constexpr int32_t kFramesBetweenLooks = 4;

}  // namespace

struct LiveProof::State {
    std::unique_ptr<pilot::LevelProof> proof;  // the latest proof while it flies
    Entity robot;                              // the robot it flies, without its pictures
    bool answered = false;                     // it ended and its verdict waits to be taken
    Way answer;
};

LiveProof::LiveProof() : state_(std::make_unique<State>()) {}

LiveProof::~LiveProof() = default;

void LiveProof::prove(const Physics& physics, const Entity& robot, const Level& level) {
    const Entity start = flight::robotAtStart(robot);
    state_->proof = std::make_unique<pilot::LevelProof>(physics, start, level);
    state_->robot = pilot::robotShape(start);
    state_->answered = false;
}

void LiveProof::work(uint32_t budgetMs) {
    if (state_->proof == nullptr) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(budgetMs);
    do {
        if (state_->proof->advance(kFramesBetweenLooks)) {
            state_->answer = wayOf(state_->proof->result(), state_->robot);
            state_->proof.reset();
            state_->answered = true;
            return;
        }
    } while (Clock::now() < end);
}

bool LiveProof::proving() const {
    return state_->proof != nullptr;
}

bool LiveProof::takeVerdict(Way& way) {
    if (!state_->answered) {
        return false;
    }
    state_->answered = false;
    way = std::move(state_->answer);
    return true;
}

void LiveProof::finish() {
    while (state_->proof != nullptr) {
        work(1000);
    }
}

}  // namespace editor
