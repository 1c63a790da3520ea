// Where each kind of tile is solid, as the cave's rules read it: the slopes', cliffs' and lying
// walls' surface lines, and what every tile shows at its left and right edges. The tile pictures
// are drawn from the same table, so the rock a player sees is the rock a cave is built from.
//
// Tile-local pixels run from (0, 0) at the top-left corner to (63, 63); y grows downwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// Which tile carries a cave's surface: the one rule by which the builder of the shipped caves
// and the generator lay roofs and floors. A tile carries a floor or a ceiling along its outline
// of that kind: the slopes, the cliffs and the lying walls, rotations 0 and 90 floors, 180 and
// 270 ceilings. Heights count half rows (32 pixels) down from the level's top edge.
struct SurfaceTile {
    TileType type = EMPTY;
    int32_t row = 0;  // the level row it lies in
    int32_t to = 0;   // the height at which the surface leaves it, at its right edge
};

// The line along which a tile of `type` carries a floor (`floor`) or a ceiling; nothing when it
// carries none of that kind.
std::optional<Outline> carriedLine(TileType type, bool floor);

// Where a tile of `type` lies when it carries a floor (or a ceiling) that comes into its column
// at height `from`, and where the surface leaves it. Nothing when it carries no surface of that
// kind, or when its line can't begin at that height: a line begins at a tile's top edge, its
// middle or its bottom edge. The row may lie outside the level.
std::optional<SurfaceTile> surfaceThrough(TileType type, bool floor, int32_t from);

// Every tile that carries a floor (or a ceiling) across a column from height `from` to `to`,
// lying in one of the level's rows, in the order of the types. None for a surface that stays on
// a row boundary: the squares on its solid side reach it.
std::vector<SurfaceTile> surfaceTiles(bool floor, int32_t from, int32_t to);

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
