/*
 * Runs one playing frame of the robot's flight in two halves around the level's scroll.
 * moveAndCollide moves the robot by its speed, gives it the cell of its centre and collides. steer
 * then runs the climb rule and holds the robot on the screen, so a change of speed shows only in
 * the next frame's move. cellThatStops replays the move on a copy of the robot to name the rock
 * that stopped it.
 */
#include "flight/Flight.h"

#include "world/Wrapping.h"

namespace flight {

void putAtStart(Entity& robot) {
    robot.dx = 0;
    robot.dy = 0;
    robot.setX(kStartX);
    robot.setY(kStartY);
}

Entity robotAtStart(Entity robot) {
    putAtStart(robot);
    return robot;
}

void applyClimbRule(Entity& robot, float& climbAccumulator, bool climbing) {
    // The accumulator gains 0.2 a frame and reaches 1.0 after five steps. The sixth frame turns it
    // into n = 1, changes dy by one pixel (subtracting while climbing, adding otherwise) and
    // starts the count again at 0.
    if (climbAccumulator >= kClimbThreshold) {
        const auto n = static_cast<int32_t>(climbAccumulator);
        robot.dy = climbing ? wrappingSub(robot.dy, n) : wrappingAdd(robot.dy, n);
        climbAccumulator = 0.0f;
    } else {
        climbAccumulator += kClimbStep;
    }
}

void takeCellOfCentre(const Physics& physics, Entity& robot) {
    // A tile size of 0 would divide by zero, so in that case the robot keeps its old cell.
    if (physics.tileSize != 0) {
        robot.column = wrappingAdd(robot.box.x, robot.box.w / 2) / physics.tileSize;
        robot.row = wrappingAdd(robot.box.y, robot.box.h / 2) / physics.tileSize;
    }
}

int32_t moveAndCollide(const Physics& physics, Entity& robot, const Level& level) {
    robot.translate(robot.dx, robot.dy);
    takeCellOfCentre(physics, robot);
    return physics.collide(robot, level);
}

Cell cellThatStops(const Physics& physics, Entity robot, const Level& level) {
    robot.translate(robot.dx, robot.dy);
    if (physics.tileSize == 0) {
        return {};
    }
    takeCellOfCentre(physics, robot);
    const int32_t startX = robot.box.x;
    const int32_t startY = robot.box.y;
    for (const int32_t c : {robot.column, robot.column - 1, robot.column + 1}) {
        if (!level.contains(robot.row, c)) {
            continue;
        }
        physics.collide(robot,
                        level.grid[static_cast<size_t>(robot.row)][static_cast<size_t>(c)]);
        // Colliding with a single tile moves the box only when that tile's rock stops it, so an
        // untouched box leaves the next test starting from the same position.
        if (robot.box.x != startX || robot.box.y != startY) {
            return {robot.row, c};
        }
    }
    return {};
}

void steer(const Physics& physics, Entity& robot, float& climbAccumulator, bool climbing) {
    applyClimbRule(robot, climbAccumulator, climbing);
    physics.collideWithScreen(robot);
}

int32_t flyOneFrame(const Physics& physics, Entity& robot, Level& level, float& climbAccumulator,
                    bool climbing) {
    const int32_t hit = moveAndCollide(physics, robot, level);
    level.scroll(kScrollPerFrame, 0);
    steer(physics, robot, climbAccumulator, climbing);
    return hit;
}

}  // namespace flight
