// The robot read from its file, at its start, in the shape the pilot's rules fly it.
#pragma once

#include "CapturedOutput.h"
#include "flight/Flight.h"
#include "pilot/Proof.h"
#include "readers/EntityReader.h"

inline Entity pilotsRobotAtStart() {
    captureStdout();
    Entity robot = EntityReader().getEntity("robot");
    capturedStdout();
    flight::putAtStart(robot);
    return pilot::robotShape(robot);
}
