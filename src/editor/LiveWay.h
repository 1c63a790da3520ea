// The level studio's way, live: the pilot proves the level again whenever an edit stroke has
// ended (and once at the start), the verdict stands in the status corner and goes to standard
// output whenever it changes, and W shows the way the pilot found through the cave.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "editor/LevelView.h"
#include "editor/LiveProof.h"
#include "editor/Way.h"
#include "physics/Physics.h"
#include "world/Entity.h"
#include "world/Level.h"

class Canvas;

namespace editor {

class LiveWay {
public:
    bool shown = false;  // W's choice: the way drawn over the cave

    // The level as it stands after `edits` edit strokes: proves it again when that count has
    // moved since the last proof, or when none has begun yet.
    void watch(uint64_t edits, const Physics& physics, const Entity& robot, const Level& level);

    // The proof's turn, where it has no thread of its own (see LiveProof::work).
    void work(uint32_t budgetMs) { proof_.work(budgetMs); }

    // Takes a new verdict when one has come, and writes it as a line of its own to `out` when
    // it differs from the last one written. Returns true when the verdict changed.
    bool takeNews(std::ostream& out);

    // What the status corner shows: the latest verdict, or that the first is on its way; while
    // a newer proof flies, the verdict it will replace, marked as such.
    std::string statusText() const;

    bool known() const { return known_; }
    const Way& way() const { return way_; }
    bool proving() const { return proof_.proving(); }

    // Waits for the proof under way and takes its verdict (tests).
    bool finish(std::ostream& out);

    // The way over the cave, as `placement` shows the level: the robot's path through one round
    // of the level as a line, brackets at the tightest column and a post at the narrowest
    // column of a passable level, and a blocked level's cells that the last flights crash into,
    // each framed and crossed.
    void draw(Canvas& canvas, const Placement& placement, const Level& level) const;

    // The second line of the status corner: why the level is blocked, empty when it is not.
    std::string reasonText() const;

private:
    void drawCrashCells(Canvas& canvas, const Placement& placement, const Level& level) const;

    LiveProof proof_;
    bool started_ = false;
    uint64_t provenEdits_ = 0;
    bool known_ = false;
    Way way_;
    std::string written_;  // the verdict last written to standard output
};

}  // namespace editor
