// The studio's fill (F): every empty column of the level (one that holds no tile) filled with
// cave that joins the author's columns on both sides and makes the whole level passable at the
// studio's grade (G steps it), worked out beside the game as the live proof is. The author's
// columns stay as they are.
#pragma once

#include <cstdint>
#include <memory>

#include "generator/CaveFill.h"
#include "jobs/Background.h"
#include "physics/Physics.h"
#include "pilot/PersonGrade.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace editor {

class LiveFill {
public:
    // The grade a fill is made at.
    pilot::Grade grade = pilot::Grade::Fair;
    // G: easy, fair, hard, expert and round again.
    void stepGrade();

    // Begins a fill of `author`'s empty columns (the level as it stands, in its own column
    // order) for `robot` flying by `physics`, from `seed`; gives up a fill in progress. Copies
    // what it needs and returns at once.
    void start(const Physics& physics, const Entity& robot, const generator::Cave& author,
               uint64_t seed);

    // The fill's turn where it has no thread of its own (see jobs::Background::work).
    void work(uint32_t budgetMs) { background_.work(budgetMs); }

    bool filling() const { return background_.busy(); }

    // The outcome of the latest fill, once, when it has come to its end.
    bool takeOutcome(generator::FillOutcome& outcome);

    // Waits for the fill under way (tests).
    void finish() { background_.finish(); }

private:
    struct Work;
    std::shared_ptr<Work> work_;
    jobs::Background background_;
};

}  // namespace editor
