// The level studio's live proof: after every edit the pilot proves the level again, as it stands
// in memory, the same question `--check` answers, while the game goes on. A newer edit gives up
// the proof in progress. On the desktop the proof flies on a thread of its own; in the browser,
// which has no threads here, it flies in slices the game hands it between frames: the game's
// worker (jobs/Background.h) does either.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/Way.h"
#include "physics/Physics.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace editor {

class LiveProof {
public:
    LiveProof();
    ~LiveProof();
    LiveProof(const LiveProof&) = delete;
    LiveProof& operator=(const LiveProof&) = delete;

    // The level has changed: gives up the proof in progress and begins one of `level` as it
    // stands, with `robot` at its start and at rest. Copies what it needs; returns at once.
    void prove(const Physics& physics, const Entity& robot, const Level& level);

    // The proof's turn where it has no thread: flies it until `budgetMs` milliseconds have
    // passed or it is over. Where it has a thread of its own, returns at once.
    void work(uint32_t budgetMs);

    // Whether a proof is under way (begun and neither over nor given up).
    bool proving() const;

    // Takes the verdict of the latest proof once it is over: true, with `way` set, the first time
    // it is asked for; false while the proof flies, or when there is no news.
    bool takeVerdict(Way& way);

    // Waits for the latest proof to end (tests, and the browser before it shows a verdict it
    // must have). Where there is no thread, flies it to the end.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace editor
