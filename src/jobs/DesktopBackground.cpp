// Background work on the desktop: a thread of its own works on the latest job, a
// few frames at a time, and gives it up as soon as a newer one is begun.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "jobs/Background.h"

namespace jobs {

namespace {

// Frames worked between two looks at whether the job has been given up: a few milliseconds.
constexpr int32_t kFramesBetweenLooks = 32;

// A worker's big tables (megabytes a proof, freed and made again design after design) are kept
// by the allocator rather than given back to the system each time: giving memory back, and
// taking it again, holds a lock of the whole process that the game's own thread then waits for
// whenever it touches new memory, and its frames stutter.
void keepBigBlocks() {
#ifdef __GLIBC__
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        return true;
    }();
    (void)kept;
#endif
}

}  // namespace

struct Background::State {
    std::mutex mutex;
    std::condition_variable wake;
    uint64_t asked = 0;     // the number of the latest job begun
    Job next;               // the latest job, until the thread takes it
    uint64_t answered = 0;  // the number of the latest job that came to its end
    uint64_t taken = 0;     // the number of the end handed out last
    bool quit = false;
    std::thread worker;

    void run() {
        // Background work steps aside whenever the game's frames want a core.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || next != nullptr; });
            if (quit) {
                return;
            }
            Job job = std::move(next);
            next = nullptr;
            const uint64_t number = asked;
            lock.unlock();
            bool over = false;
            bool givenUp = false;
            while (!over && !givenUp) {
                over = job(kFramesBetweenLooks);
                std::lock_guard<std::mutex> look(mutex);
                givenUp = quit || asked != number;
            }
            job = nullptr;
            lock.lock();
            if (over && asked == number) {
                answered = number;
                wake.notify_all();
            }
        }
    }
};

Background::Background() : state_(std::make_unique<State>()) {
    keepBigBlocks();
    State* s = state_.get();
    s->worker = std::thread([s] { s->run(); });
}

Background::~Background() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->quit = true;
    }
    state_->wake.notify_all();
    state_->worker.join();
}

void Background::start(Job job) {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->next = std::move(job);
        ++state_->asked;
    }
    state_->wake.notify_all();
}

void Background::work(uint32_t) {}

bool Background::busy() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->asked != state_->answered;
}

bool Background::takeDone() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->answered != state_->asked || state_->taken == state_->answered ||
        state_->answered == 0) {
        return false;
    }
    state_->taken = state_->answered;
    return true;
}

void Background::finish() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->wake.wait(lock, [this] { return state_->answered == state_->asked; });
}

}  // namespace jobs
