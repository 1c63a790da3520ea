#pragma once

// The generator's tests fly the game's own robot, read from data/ as --generate reads it.

#include "flight/Flight.h"
#include "physics/Physics.h"
#include "readers/EntityReader.h"
#include "world/Playfield.h"

inline const Physics kPhysics{playfield::kScreenWidth, playfield::kScreenHeight,
                              playfield::kTileSize};

inline Entity gameRobot() {
    EntityReader reader;
    reader.problems = [](const ReadProblem&) {};
    Entity robot = reader.getEntity("robot");
    robot.setX(flight::kStartX);
    robot.setY(flight::kStartY);
    return robot;
}
