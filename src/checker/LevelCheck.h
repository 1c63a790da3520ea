// The level checker, `zephlark --check NAME [--map FILE]`: reads data/levels/NAME.lvl and the
// files it uses with the game's own readers, without opening a window, reports every problem
// in the form compilers use, flies the automated pilot through the level as the game would
// and says whether the level can be flown; on request it draws the level's map.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "checker/Picture.h"
#include "physics/Physics.h"
#include "pilot/PersonGrade.h"
#include "pilot/Pilot.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace level_check {

// Exit codes of a check. 2 stays the code of a wrong command line.
constexpr int kSound = 0;          // the files are sound and the level can be flown
constexpr int kFileProblems = 1;   // some file has problems (whatever the pilot found)
constexpr int kImpassable = 3;     // the files are sound, but no flight gets through
constexpr int kMapNotWritten = 4;  // the map was asked for and could not be written

// Where the game plays: its screen, its tiles and the size of its level.
struct Setup {
    Physics physics;
    int32_t rows = 0;
    int32_t columns = 0;
    // Besides three times round from a round's plain start, fly once round from each of the
    // other ways a round can begin (the climb rule's phase and the level's scroll remainder
    // carry over from the round before). Problems in the files don't depend on it.
    bool everyRoundStart = true;
};

struct Problem {
    std::string file;
    int32_t line = 0;  // counted from 1; 0 when no position applies
    int32_t column = 0;
    std::string message;
};

// "file:line:column: message", or "file: message" without a position.
std::string format(const Problem& problem);

struct Cell {
    int32_t row = 0;
    int32_t column = 0;
};

// Everything a check found.
struct Report {
    Setup setup;
    std::string levelFile;           // data/levels/NAME.lvl, or the player's own copy
    std::vector<Problem> problems;   // problems in the files, in the order they were found
    std::vector<Cell> problemCells;  // the level's cells those problems touch
    bool flown = false;              // the level and the robot could be read, and were flown
    bool passable = false;
    Problem verdict;  // the pilot's "passable: ..." or "impassable: ..." line, when flown
    // The flight from a round's plain start, three times round: the way drawn on the map.
    pilot::Flightplan flight;
    // A passable level's grade for a person: the map colours the way by it.
    pilot::PersonVerdict person;
    bool crashed = false;  // the level is impassable and the pilot knows where
    Cell crashCell;
    // Every cell whose rock stopped one of the last flights, crashCell first.
    std::vector<Cell> crashCells;
    // What the map draws: the level as the game reads it, the robot at its start, and the
    // pictures the game would give the tiles (by the tiles' picture slots).
    std::shared_ptr<Level> level;
    Entity robot;
    std::vector<Image> tilePictures;
};

// Checks the level <name> where the game reads it (data/levels/<name>.lvl, or on installed data
// the player's own copy when there is one); writes nothing.
Report check(const std::string& name, const Setup& setup);

// One line per problem, then the verdict.
void print(const Report& report, std::ostream& out);

// kSound, kFileProblems or kImpassable.
int exitCode(const Report& report);

}  // namespace level_check
