// The first cave, the one the game opens with.
#pragma once

#include "cave_rules.h"

namespace asset_gen {

// Where the robot starts: columns 0 to 6, rows 2 to 5 are open sky around it.
constexpr CellArea kLevelZeroStart = kSkyAroundTheStart;

const CavePlan& levelZeroPlan();

}  // namespace asset_gen
