// Background work in the browser, where the game has no thread to spare: the job
// runs in the slices of time the game hands it between its frames, and a newer one simply takes
// its place.
#include <chrono>
#include <utility>

#include "jobs/Background.h"

namespace jobs {

namespace {

// Frames worked between two looks at the clock: well under a millisecond.
constexpr int32_t kFramesBetweenLooks = 4;

}  // namespace

struct Background::State {
    Job job;            // the latest job while it runs
    bool done = false;  // it came to its end and that is yet to be taken
};

Background::Background() : state_(std::make_unique<State>()) {}

Background::~Background() = default;

void Background::start(Job job) {
    state_->job = std::move(job);
    state_->done = false;
}

void Background::work(uint32_t budgetMs) {
    if (state_->job == nullptr) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(budgetMs);
    do {
        if (state_->job(kFramesBetweenLooks)) {
            state_->job = nullptr;
            state_->done = true;
            return;
        }
    } while (Clock::now() < end);
}

bool Background::busy() const {
    return state_->job != nullptr;
}

bool Background::takeDone() {
    const bool done = state_->done;
    state_->done = false;
    return done;
}

void Background::finish() {
    while (state_->job != nullptr) {
        work(1000);
    }
}

}  // namespace jobs
