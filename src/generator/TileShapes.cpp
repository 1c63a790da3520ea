/*
 * Describes each tile shape's solid area and surface line. The type value encodes shape and
 * rotation as 1 + 4 * shape + rotation; shapeOf decodes it, and kOutlines gives the surface line
 * of each slope, cliff and lying wall. surfaceThrough converts a line's depths at its left and
 * right edges into half-row heights and the row a tile must lie in, and surfaceTiles tries every
 * type against a wanted pair of heights. solidAt tests single pixels against the same outlines,
 * and leftEdge and rightEdge read each side's rock from them.
 */
#include "generator/TileShapes.h"

#include "world/Playfield.h"

namespace generator {

namespace {

struct OutlineEntry {
    Shape shape;
    int rotation;
    Outline outline;
};

constexpr bool kFloor = true;
constexpr bool kCeiling = false;

// Rotations 0 and 90 face up and are floors; 180 and 270 face down and are ceilings.
constexpr OutlineEntry kOutlines[] = {
    {Shape::Wall, 1, {kFloor, 32, 32, 32}},
    {Shape::Wall, 3, {kCeiling, 32, 32, 32}},
    {Shape::SlopeModerate, 0, {kFloor, 0, 32, 64}},
    {Shape::SlopeModerate, 1, {kFloor, 64, 32, 0}},
    {Shape::SlopeModerate, 2, {kCeiling, 0, 32, 64}},
    {Shape::SlopeModerate, 3, {kCeiling, 64, 32, 0}},
    {Shape::SlopeGradual, 0, {kFloor, 32, 48, 64}},
    {Shape::SlopeGradual, 1, {kFloor, 64, 64, 0}},
    {Shape::SlopeGradual, 2, {kCeiling, 0, 16, 32}},
    {Shape::SlopeGradual, 3, {kCeiling, 64, 0, 0}},
    {Shape::SlopeSteep, 0, {kFloor, 0, 64, 64}},
    {Shape::SlopeSteep, 1, {kFloor, 64, 48, 32}},
    {Shape::SlopeSteep, 2, {kCeiling, 0, 0, 64}},
    {Shape::SlopeSteep, 3, {kCeiling, 32, 16, 0}},
    {Shape::CliffGradual, 0, {kFloor, 0, 16, 32}},
    {Shape::CliffGradual, 1, {kFloor, 64, 0, 0}},
    {Shape::CliffGradual, 2, {kCeiling, 32, 48, 64}},
    {Shape::CliffGradual, 3, {kCeiling, 64, 64, 0}},
    {Shape::CliffSteep, 0, {kFloor, 0, 0, 64}},
    {Shape::CliffSteep, 1, {kFloor, 32, 16, 0}},
    {Shape::CliffSteep, 2, {kCeiling, 0, 64, 64}},
    {Shape::CliffSteep, 3, {kCeiling, 64, 48, 32}},
};

constexpr int kSide = playfield::kTileSize;
constexpr int kHalf = kSide / 2;

// The rock of an outline's edge at the depth `y` (0, 32 or 64).
EdgeRock edgeOfOutline(const Outline& outline, int y) {
    // For a floor, the rock lies below the line: depth 0 shows full rock, 32 the lower half, and
    // 64 none. A ceiling shows the complement.
    const EdgeRock below = y <= 0 ? kFullRock : (y <= kHalf ? kLowerRock : kNoRock);
    return outline.floor ? below : static_cast<EdgeRock>(kFullRock & ~below);
}

bool shapeOf(TileType type, Shape& shape, int& rotation) {
    // EMPTY and out-of-range values have no shape.
    if (type <= EMPTY || type >= kTileTypeCount) {
        return false;
    }
    // Example: type 10 gives (10 - 1) / 4 = 2, SlopeModerate, and rotation 9 % 4 = 1.
    shape = static_cast<Shape>((type - 1) / kRotations);
    rotation = (type - 1) % kRotations;
    return true;
}

}  // namespace

const char* shapeName(Shape shape) {
    switch (shape) {
        case Shape::Square:
            return "square";
        case Shape::Wall:
            return "wall";
        case Shape::SlopeModerate:
            return "slope_moderate";
        case Shape::SlopeGradual:
            return "slope_gradual";
        case Shape::SlopeSteep:
            return "slope_steep";
        case Shape::CliffGradual:
            return "cliff_gradual";
        case Shape::CliffSteep:
            return "cliff_steep";
        case Shape::CurveConvex:
            return "curve_convex";
        case Shape::CurveConcave:
            return "curve_concave";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

TileType tileTypeOf(Shape shape, int rotation) {
    return static_cast<TileType>(1 + kRotations * static_cast<int>(shape) + rotation);
}

std::string tileName(Shape shape, int rotation) {
    return tileTypeName(tileTypeOf(shape, rotation));
}

std::optional<Outline> outlineOf(Shape shape, int rotation) {
    for (const OutlineEntry& entry : kOutlines) {
        if (entry.shape == shape && entry.rotation == rotation) {
            return entry.outline;
        }
    }
    return std::nullopt;
}

std::optional<Outline> outlineOf(TileType type) {
    Shape shape = Shape::Square;
    int rotation = 0;
    return shapeOf(type, shape, rotation) ? outlineOf(shape, rotation) : std::nullopt;
}

std::optional<Outline> carriedLine(TileType type, bool floor) {
    const std::optional<Outline> outline = outlineOf(type);
    if (!outline || outline->floor != floor) {
        return std::nullopt;
    }
    return outline;
}

std::optional<SurfaceTile> surfaceThrough(TileType type, bool floor, int32_t from) {
    const std::optional<Outline> line = carriedLine(type, floor);
    if (!line) {
        return std::nullopt;
    }
    // Depths of 0, 32 and 64 become 0, 1 and 2 half rows into the tile.
    const int32_t enters = line->y0 / kHalf;
    const int32_t leaves = line->y64 / kHalf;
    // The line's entry must fall on the tile's top, middle or bottom for some whole row. Negative
    // differences are odd too in C++, so they are rejected the same way.
    if ((from - enters) % 2 != 0) {
        return std::nullopt;
    }
    const int32_t row = (from - enters) / 2;
    // Example: slope_moderate_0 is {0, 32, 64}; from 6 gives row 3 and leaves at 8, while from 7
    // gives nothing.
    return SurfaceTile{type, row, 2 * row + leaves};
}

std::vector<SurfaceTile> surfaceTiles(bool floor, int32_t from, int32_t to) {
    std::vector<SurfaceTile> tiles;
    for (int32_t t = 1; t < kTileTypeCount; ++t) {
        const std::optional<SurfaceTile> tile =
            surfaceThrough(static_cast<TileType>(t), floor, from);
        // Rows outside the level, such as row -1 when the line would enter at the tile's bottom at
        // height 0, are dropped.
        if (tile && tile->row >= 0 && tile->row < playfield::kLevelRows && tile->to == to) {
            tiles.push_back(*tile);
        }
    }
    return tiles;
}

double depthAt(const Outline& outline, double x) {
    if (x <= kHalf) {
        // Straight pieces join at x = 32. Example: {0, 16, 32} at x = 48 gives 16 + 16 * 16 / 32 =
        // 24.
        return outline.y0 + (outline.y32 - outline.y0) * x / kHalf;
    }
    return outline.y32 + (outline.y64 - outline.y32) * (x - kHalf) / kHalf;
}

bool solidAt(Shape shape, int rotation, int x, int y) {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) {
        return false;
    }
    switch (shape) {
        case Shape::Square:
            return true;
        case Shape::CurveConvex:
        case Shape::CurveConcave:
            return false;
        case Shape::Wall:
            if (rotation == 0) {
                return x < kHalf;
            }
            if (rotation == 2) {
                return x >= kHalf;
            }
            // Lying walls, rotations 1 and 3, fall through to their outline at depth 32.
            break;
        default:
            break;
    }
    const std::optional<Outline> outline = outlineOf(shape, rotation);
    if (!outline) {
        return false;
    }
    // The pixel's centre is tested. For wall_90, {32, 32, 32}, row 31 has centre 31.5 and is open,
    // while row 32 is solid.
    const double depth = depthAt(*outline, x + 0.5);
    const double centre = y + 0.5;
    return outline->floor ? centre >= depth : centre < depth;
}

EdgeRock leftEdge(TileType type) {
    Shape shape = Shape::Square;
    int rotation = 0;
    if (!shapeOf(type, shape, rotation)) {
        return kNoRock;
    }
    // Upright walls have no outline, so their rock side is handled here. A wall_180's left edge
    // finds no outline and gives kNoRock, as curves do.
    if (shape == Shape::Square || (shape == Shape::Wall && rotation == 0)) {
        return kFullRock;
    }
    const std::optional<Outline> outline = outlineOf(shape, rotation);
    return outline ? edgeOfOutline(*outline, outline->y0) : kNoRock;
}

EdgeRock rightEdge(TileType type) {
    Shape shape = Shape::Square;
    int rotation = 0;
    if (!shapeOf(type, shape, rotation)) {
        return kNoRock;
    }
    if (shape == Shape::Square || (shape == Shape::Wall && rotation == 2)) {
        return kFullRock;
    }
    const std::optional<Outline> outline = outlineOf(shape, rotation);
    return outline ? edgeOfOutline(*outline, outline->y64) : kNoRock;
}

}  // namespace generator
