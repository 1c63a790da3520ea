#pragma once

// The pilot's tests start from a shipped level read as the game reads it (the tile pictures
// registered with a graphics context) and the robot at its start.

#include <gtest/gtest.h>

#include <memory>

#include "CapturedOutput.h"
#include "flight/Flight.h"
#include "readers/EntityReader.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"
#include "render/Graphics.h"

class LevelAtItsStart : public testing::Test {
protected:
    void SetUp() override { load("level_0"); }
    void TearDown() override { graphics->release(); }

    // Reads the level NAME afresh, the robot back at its start.
    void load(const char* name) {
        captureStdout();
        graphics = std::make_unique<Graphics>(768, 512, 64);
        robot = EntityReader().getEntity("robot");
        flight::putAtStart(robot);
        level = std::make_unique<Level>(8, 64, TileReader());
        LevelReader().populateLevel(name, *level, tileImagesFrom(*graphics));
        capturedStdout();
        ASSERT_GT(robot.box.w, 0);
        ASSERT_GT(robot.box.h, 0);
    }

    std::unique_ptr<Graphics> graphics;
    Entity robot;
    std::unique_ptr<Level> level;
};
