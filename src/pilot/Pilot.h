// An automated pilot that proves a cave can be flown: it flies the game's own robot through the
// game's own level with the game's flight rules, trying both inputs at every frame where the
// input counts, and keeps every different flight that has not crashed. No window, no clock:
// the level checker and the tests both fly it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "flight/Flight.h"
#include "physics/Physics.h"
#include "world/Entity.h"
#include "world/Level.h"
#include "world/Playfield.h"

namespace pilot {

// One loop of the game's level: its columns of tiles, 8 pixels a frame.
constexpr int32_t kFramesPerLoop =
    playfield::kLevelColumns * playfield::kTileSize / -flight::kScrollPerFrame;

// The first frames start from one robot at rest, so the flights have yet to spread out; the
// narrowest point is looked for after them.
constexpr int32_t kSpreadFrames = 100;

// How a round begins. A new round keeps the climb rule's phase and the level's scroll
// remainder from the round before, so a round can begin in 6 x 8 ways.
struct Start {
    float climbAccumulator = 0.0f;  // where the climb rule stands when the round begins
    int32_t scrollRemainder = 0;    // the level's scroll since its last column turn
};

// Every way a round can begin: the climb rule at 0.0, 0.2, ... 1.0 (six phases, reached the
// way the game reaches them) and the cave 0, 8, ... 56 pixels into a tile.
std::vector<Start> everyStart();

// What one frame of the search saw, counted from the first frame flown.
struct FrameView {
    int32_t column = 0;     // the level file's column under the robot's centre
    int32_t levelX = 0;     // how far the level had scrolled in pixels, for the flight's first loop
    std::size_t alive = 0;  // different flights still unhurt after the frame
    std::size_t through = 0;  // of those, the ones that go on to the last frame flown
    // The robot's y in each of those going on, without repeats, smallest first.
    std::vector<int32_t> throughY;
};

struct Flightplan {
    bool passable = false;        // some flight lasted all the frames asked for
    int32_t framesFlown = 0;      // how long the longest flight lasted
    std::size_t mostFlights = 0;  // the most different flights alive in one frame
    // The fewest flights alive in one frame, once the first kSpreadFrames have let them spread
    // out: how narrow the way through is at its narrowest. Flights that crash later count.
    std::size_t fewestFlights = 0;
    // The narrowest point counted by the flights that go on to the end: the frame (from 0),
    // the level file's column under the robot there, and how many different flights pass it.
    int32_t narrowestFrame = -1;
    int32_t narrowestColumn = -1;
    std::size_t narrowestFlights = 0;
    std::vector<FrameView> frames;  // one per frame flown, when the way is asked for
    // For one longest flight: whether Space is held in each frame. Only the frames where the
    // climb rule changes the speed are decisions; the others repeat the frame before.
    std::vector<bool> climbing;
    int32_t endY = 0;  // where that flight's robot is after its last frame, and its speed
    int32_t endDy = 0;
    // When no flight lasts: the frame, counted from 1, in which the last ones crashed, and the
    // cell of the level file whose rock stopped most of them.
    int32_t crashFrame = 0;
    int32_t crashRow = -1;
    int32_t crashColumn = -1;
    // Every cell whose rock stopped one of the last flights (the level file's rows and columns):
    // the one that stopped most of them first, then the others by how many they stopped.
    std::vector<flight::Cell> crashCells;
};

// How much a flight tells: whether it gets through and where it stops, or also the way it
// takes (the frames, the narrowest point), which costs a pass over every flight afterwards.
enum class Detail { Verdict, Way };

// Flies `robot` (at its start, at rest) through `level` for `frames` frames; the level is
// scrolled as it goes. Columns are counted in the level's own order, whatever it has been
// scrolled to before.
Flightplan findPassage(const Physics& physics, const Entity& robot, Level& level, int32_t frames,
                       Start start = {}, Detail detail = Detail::Way);

// The same search, flown a few frames at a time, so that it can run beside the game (in a thread
// of its own, or in slices between the game's frames) and be given up at any frame. It flies
// through `level`, which must stay alive and untouched by others until it is over.
class PassageSearch {
public:
    PassageSearch(const Physics& physics, const Entity& robot, Level& level, int32_t frames,
                  Start start = {}, Detail detail = Detail::Way);
    ~PassageSearch();
    PassageSearch(PassageSearch&&) noexcept;
    PassageSearch& operator=(PassageSearch&&) noexcept;

    // Flies up to `frames` more frames. Returns true once the search is over: every frame asked
    // for was flown, or every flight has crashed.
    bool advance(int32_t frames);
    bool done() const;
    int32_t framesFlown() const;

    // What the search found; whole once it is over.
    const Flightplan& plan() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pilot
