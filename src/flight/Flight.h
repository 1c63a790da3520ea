#pragma once

#include <cstdint>

#include "physics/Physics.h"
#include "world/Entity.h"
#include "world/Level.h"
#include "world/Playfield.h"

// The rules of the robot's flight, free of the window and the clock, so that the game and its
// tests fly the robot the same way.
namespace flight {

constexpr int32_t kStartX = 128;  // the robot's box at the start of every round
constexpr int32_t kStartY = 192;
// The level cell the robot's box starts in (column 2, row 3), for the rules that keep room
// around it.
constexpr int32_t kStartColumn = kStartX / playfield::kTileSize;
constexpr int32_t kStartRow = kStartY / playfield::kTileSize;
constexpr int32_t kScrollPerFrame = -8;  // the level moves 8 pixels left a playing frame
constexpr float kClimbStep = 0.2f;       // added to the climb accumulator each playing frame
constexpr float kClimbThreshold = 1.0f;  // at which the accumulator changes the speed
// The playing frames from one change of speed to the next, and so the phases the climb rule
// can stand in when a round begins: the accumulator at 0.0, 0.2, ... 1.0.
constexpr int32_t kClimbCycle = 6;

// Puts the robot where every round begins: its box at (kStartX, kStartY), at rest.
void putAtStart(Entity& robot);

// A copy of the robot put at its start.
Entity robotAtStart(Entity robot);

// The climb rule: every sixth playing frame the robot's vertical speed changes by one pixel a
// frame, upwards while the player climbs and downwards otherwise. The accumulator counts the
// frames in between in single precision: 0.2, 0.4, 0.6, 0.8, then exactly 1.0.
void applyClimbRule(Entity& robot, float& climbAccumulator, bool climbing);

// One playing frame of flight: the robot moves by its speed, takes the cell of its centre,
// collides with the rock around it, the level scrolls, the climb rule runs and the robot is
// held inside the screen. Returns 1 when the rock moved the robot (a crash), else 0.
int32_t flyOneFrame(const Physics& physics, Entity& robot, Level& level, float& climbAccumulator,
                    bool climbing);

// Gives the robot the level cell of its box's centre, the cell its collision tests.
void takeCellOfCentre(const Physics& physics, Entity& robot);

// The level cell whose rock stops the robot's move in this frame's collision, by the grid's
// row and column; -1, -1 when the move ends clear. The cells are tried in the order the
// collision tries them (the centre's own, then left, then right).
struct Cell {
    int32_t row = -1;
    int32_t column = -1;
};
Cell cellThatStops(const Physics& physics, Entity robot, const Level& level);

// The frame in its two halves, on either side of the level's scroll, for callers that fly
// several robots through one level.
int32_t moveAndCollide(const Physics& physics, Entity& robot, const Level& level);
void steer(const Physics& physics, Entity& robot, float& climbAccumulator, bool climbing);

}  // namespace flight
