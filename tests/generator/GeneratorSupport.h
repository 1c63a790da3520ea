#pragma once

// The generator's tests fly the game's own robot, read from data/ as --generate reads it.

#include "flight/Flight.h"
#include "physics/Physics.h"
#include "readers/EntityReader.h"

inline const Physics& kPhysics = kPlayfieldPhysics;

inline Entity gameRobot() {
    EntityReader reader;
    reader.problems = [](const ReadProblem&) {};
    Entity robot = reader.getEntity("robot");
    flight::putAtStart(robot);
    return robot;
}
