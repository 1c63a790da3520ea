// What the level studio shows of a proof: whether the level can be flown and where it can't, and
// the way the pilot found through it, as the robot's height along one round of the level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flight/Flight.h"
#include "pilot/BlockedReason.h"
#include "pilot/Proof.h"
#include "pilot/WayCover.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace editor {

struct Way {
    bool passable = false;
    // The level's own column of the rock that stops every flight; -1 when passable (or when
    // nothing could be flown at all).
    int32_t blockedColumn = -1;
    // The robot's centre along the flight from a round's plain start, one point per frame, as
    // far as one round of the level (or as far as the flight lasted): frame f is the level
    // scrolled 8 f pixels from its own column 0 at the robot's start.
    int32_t startX = 0;            // the robot's centre at frame 0, on the screen
    std::vector<int32_t> centreY;  // per frame
    // The narrowest point of a passable level: the level's own column under the robot there.
    int32_t narrowestColumn = -1;
    // The flight's inputs from a round's plain start, one per frame (Space held or not).
    std::vector<bool> climbing;
    // A passable level's grade for a person: its name, its tightest column (-1 when no flight
    // with human timing crashes), and per level column how many of a thousand such flights are
    // still alive there (empty when not graded).
    std::string grade;
    int32_t tightestColumn = -1;
    std::vector<int32_t> alivePerMille;
    // A blocked level: every cell whose rock stopped one of the last flights (the level's own
    // columns), the one that stopped most first; and why, in words ("the gap at row 3 can't be
    // reached from row 6").
    std::vector<flight::Cell> crashCells;
    std::string reason;
    // What the map (M) draws over the cave, at its scale of kMapCell pixels a cell: per pixel
    // of the level's picture there, row by row, 1 on the way; the rows the way takes across the
    // tightest column; the post where it is narrowest.
    int32_t mapWidth = 0;
    int32_t mapHeight = 0;
    std::vector<uint8_t> mapWay;
    pilot::Rows mapTightest;
    pilot::Post mapNarrowest;
};

// The way a finished proof of a level with the cells `cells` found, for a robot whose box is
// `robot` at its start.
Way wayOf(const pilot::ProofResult& result, const Entity& robot, const pilot::EmptyCells& cells);

// "Way: passable, GRADE" ("Way: passable" when not graded) or "Way: blocked at column N".
std::string verdictText(const Way& way);

// What the status corner shows of it: the verdict, and where a graded level is tightest, or
// for an ungraded one where it is narrowest.
std::string statusText(const Way& way);

}  // namespace editor
