// The live proof on the desktop: a thread of its own flies the latest proof, a few frames at a
// time, and gives it up as soon as a newer one is asked for. The game's thread only builds each
// proof (copies of the level's and the robot's shapes) and picks up its verdict.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "editor/LiveProof.h"
#include "flight/Flight.h"
#include "pilot/Proof.h"

namespace editor {

namespace {

// Frames flown between two looks at whether the proof has been given up: a few milliseconds.
constexpr int32_t kFramesBetweenLooks = 32;

// The proof is background work: the thread steps aside whenever the game's frames want a core,
// so that no frame waits for it.
void stepAsideForTheGame() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
}

}  // namespace

struct LiveProof::State {
    std::mutex mutex;
    std::condition_variable wake;
    uint64_t asked = 0;                       // the number of the latest proof asked for
    std::unique_ptr<pilot::LevelProof> next;  // the latest proof, until the thread takes it
    Entity robot;                             // the robot it flies, without its pictures
    uint64_t answered = 0;                    // the number of the latest proof that ended
    Way answer;                               // and the way it found
    uint64_t taken = 0;                       // the number of the verdict handed out last
    bool quit = false;
    std::thread worker;

    void run() {
        stepAsideForTheGame();
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || next != nullptr; });
            if (quit) {
                return;
            }
            std::unique_ptr<pilot::LevelProof> proof = std::move(next);
            const Entity flier = robot;
            const uint64_t number = asked;
            lock.unlock();
            bool over = false;
            bool givenUp = false;
            while (!over && !givenUp) {
                over = proof->advance(kFramesBetweenLooks);
                std::lock_guard<std::mutex> look(mutex);
                givenUp = quit || asked != number;
            }
            // The way is worked out here, so that the game's thread only takes it.
            Way way;
            if (over) {
                way = wayOf(proof->result(), flier);
            }
            proof.reset();
            lock.lock();
            if (over && asked == number) {
                answered = number;
                answer = std::move(way);
                wake.notify_all();
            }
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
    const Entity start = flight::robotAtStart(robot);
    auto proof = std::make_unique<pilot::LevelProof>(physics, start, level);
    Entity flier = pilot::robotShape(start);
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->next = std::move(proof);
        state_->robot = std::move(flier);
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
    way = std::move(state_->answer);
    return true;
}

void LiveProof::finish() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->wake.wait(lock, [this] { return state_->answered == state_->asked; });
}

}  // namespace editor
