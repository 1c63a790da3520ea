// What the design adds to a cave's course: dents of its surfaces, and the features (islands,
// hanging and standing walls, curves) placed where they join their neighbours.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/Cave.h"
#include "generator/CaveDesign.h"
#include "generator/CaveSurfaces.h"

namespace generator::shaping {

// A dent of a surface into the open: a stalactite from a ceiling, a stalagmite from a floor, one
// or two rows deep, where the surface lies level on a row boundary. Heights at edges i; up to
// `count` of them, each only where the cave stays as roomy as the plan's narrowest.
void addDents(Random& random, const Plan& plan, Course& course, const std::vector<bool>& free,
              int32_t count);

// Islands, upright walls and curves in the columns to fill (`fill`, per column), each kept only
// where it joins its neighbours.
void addFeatures(Cave& cave, Random& random, const std::vector<bool>& fill, const Plan& plan);

}  // namespace generator::shaping
