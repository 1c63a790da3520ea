// Where each kind of tile is solid, as the cave's rules read it: the slopes', cliffs' and lying
// walls' surface lines, and what every tile shows at its left and right edges. The tile pictures
// are drawn from the same table, so the rock a player sees is the rock a cave is built from.
//
// Tile-local pixels run from (0, 0) at the top-left corner to (63, 63); y grows downwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "world/TileType.h"

namespace generator {

// The shapes in the order of the tile types' values: type = 1 + 4 * shape + rotation.
enum class Shape {
    Square,
    Wall,
    SlopeModerate,
    SlopeGradual,
    SlopeSteep,
    CliffGradual,
    CliffSteep,
    CurveConvex,
    CurveConcave,
};

constexpr int kShapes = 9;
constexpr int kRotations = 4;  // 0, 90, 180 and 270 degrees, each a quarter counter-clockwise

constexpr const char* kEmptyTileName = "empty";

// "slope_moderate" for Shape::SlopeModerate.
const char* shapeName(Shape shape);
// The type of a shape in one of its rotations (0 to 3), and its name ("slope_moderate_180").
TileType tileTypeOf(Shape shape, int rotation);
std::string tileName(Shape shape, int rotation);

// The surface line of a slope, a cliff or a lying wall: its depth below the tile's top edge at
// x = 0, 32 and 64, straight in between. Floors are solid below the line, ceilings above it.
struct Outline {
    bool floor = true;
    int y0 = 0;
    int y32 = 0;
    int y64 = 0;
};

// Squares, curves, the upright walls (rotations 0 and 180) and the empty tile have none.
std::optional<Outline> outlineOf(Shape shape, int rotation);
std::optional<Outline> outlineOf(TileType type);

// The outline's depth at any x from 0 to 64.
double depthAt(const Outline& outline, double x);

// True when pixel (x, y) of the tile is solid: for an outline, when the pixel's centre lies on
// a floor's line or below it, or above a ceiling's line. Squares are solid everywhere, curves
// nowhere, wall_0 on its left half and wall_180 on its right half.
bool solidAt(Shape shape, int rotation, int x, int y);

// What a tile shows of its rock at one of its side edges, by half tile: bit 0 for the upper
// half, bit 1 for the lower. Every edge of every tile is one of the four.
using EdgeRock = uint8_t;
constexpr EdgeRock kNoRock = 0;
constexpr EdgeRock kUpperRock = 1;
constexpr EdgeRock kLowerRock = 2;
constexpr EdgeRock kFullRock = 3;

EdgeRock leftEdge(TileType type);
EdgeRock rightEdge(TileType type);

}  // namespace generator
