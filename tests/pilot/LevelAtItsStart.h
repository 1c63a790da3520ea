#pragma once

// The pilot's tests start from a shipped level read as the game reads it, without the tile
// pictures the pilot never looks at, and the robot at its start. Nothing here calls SDL.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CapturedOutput.h"
#include "flight/Flight.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"

class LevelAtItsStart : public testing::Test {
protected:
    void SetUp() override { load("level_0"); }

    // Reads the level NAME afresh, the robot back at its start.
    void load(const char* name) {
        captureStdout();
        robot = EntityReader().getEntity("robot");
        flight::putAtStart(robot);
        level = std::make_unique<Level>(8, 64, TileReader());
        LevelReader().populateLevel(name, *level, [](Tile&, const std::string&, Level&) {});
        capturedStdout();
        ASSERT_GT(robot.box.w, 0);
        ASSERT_GT(robot.box.h, 0);
    }

    Entity robot;
    std::unique_ptr<Level> level;
};
