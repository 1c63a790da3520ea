// The second cave: narrower and more winding than the first.
#pragma once

#include "cave_rules.h"

namespace asset_gen {

// Where the robot starts: columns 0 to 6, rows 2 to 5 are open around it, as in the first cave.
constexpr CellArea kLevelOneStart = kSkyAroundTheStart;

const CavePlan& levelOnePlan();

}  // namespace asset_gen
