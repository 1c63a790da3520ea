// The live proof on the desktop: a thread of its own flies the latest proof, a few frames at a
// time, and gives it up as soon as a newer one is asked for. The game's thread only builds each
// proof (copies of the level's and the robot's shapes) and picks up its verdict.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "editor/LiveProof.h"
#include "pilot/Proof.h"

namespace editor {

namespace {

// Frames flown between two looks at whether the proof has been given up: a few milliseconds.
constexpr int32_t kFramesBetweenLooks = 32;

}  // namespace

struct LiveProof::State {
    std::mutex mutex;
    std::condition_variable wake;
    uint64_t asked = 0;                       // the number of the latest proof asked for
    std::unique_ptr<pilot::LevelProof> next;  // the latest proof, until the thread takes it
    uint64_t answered = 0;                    // the number of the latest proof that ended
    pilot::ProofResult result;                // and what it found
    Entity robot;                             // the robot it flew
    uint64_t taken = 0;                       // the number of the verdict handed out last
    bool quit = false;
    std::thread worker;

    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || next != nullptr; });
            if (quit) {
                return;
            }
            std::unique_ptr<pilot::LevelProof> proof = std::move(next);
            const uint64_t number = asked;
            lock.unlock();
            bool over = false;
            bool givenUp = false;
            while (!over && !givenUp) {
                over = proof->advance(kFramesBetweenLooks);
                std::lock_guard<std::mutex> look(mutex);
                givenUp = quit || asked != number;
            }
            lock.lock();
            if (over && asked == number) {
                answered = number;
                result = proof->result();
                wake.notify_all();
            }
            lock.unlock();
            proof.reset();  // freed outside the lock
            lock.lock();
        }
    }
};

LiveProof::LiveProof() : state_(std::make_unique<State>()) {
    State* s = state_.get();
    s->worker = std::thread([s] { s->run(); });
}

LiveProof::~LiveProof() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->quit = true;
    }
    state_->wake.notify_all();
    state_->worker.join();
}

void LiveProof::prove(const Physics& physics, const Entity& robot, const Level& level) {
    const Entity start = robotAtStart(robot);
    auto proof = std::make_unique<pilot::LevelProof>(physics, start, level);
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->next = std::move(proof);
        state_->robot = start;
        state_->robot.blocks.clear();
        ++state_->asked;
    }
    state_->wake.notify_all();
}

void LiveProof::work(uint32_t) {}

bool LiveProof::proving() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->asked != state_->answered;
}

bool LiveProof::takeVerdict(Way& way) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->answered != state_->asked || state_->taken == state_->answered ||
        state_->answered == 0) {
        return false;
    }
    state_->taken = state_->answered;
    way = wayOf(state_->result, state_->robot);
    return true;
}

void LiveProof::finish() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->wake.wait(lock, [this] { return state_->answered == state_->asked; });
}

}  // namespace editor
