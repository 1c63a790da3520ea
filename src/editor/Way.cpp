/*
 * Turns a pilot's proof of a level into what the studio shows of it. It gives the verdict, the
 * blocked column, crash cells and reason when the level cannot be passed, and the way's cover and
 * narrowest post scaled to the map. It adds the grade and tightest column when graded, and the
 * robot's centre height frame by frame, replayed from the flight's climb inputs. verdictText and
 * statusText build the status line from that Way.
 */
#include "editor/Way.h"

#include <algorithm>

#include "editor/LiveProof.h"
#include "editor/MapStrip.h"
#include "flight/Flight.h"
#include "world/Playfield.h"

namespace editor {

namespace {

int32_t toMap(int32_t levelPixels) {
    // Multiplies before dividing, so the integer division drops only the final fraction: a whole
    // tile of kTileSize pixels becomes exactly kMapCell map pixels.
    return levelPixels * kMapCell / playfield::kTileSize;
}

}  // namespace

Way wayOf(const pilot::ProofResult& result, const Entity& robot, const pilot::EmptyCells& cells) {
    Way way;
    way.passable = result.passable;
    constexpr int32_t side = playfield::kTileSize;
    // The blocked fields are filled only for a level that cannot be passed; a passable Way leaves
    // them at their defaults.
    if (!result.passable) {
        way.blockedColumn = result.failed.crashColumn;
        way.crashCells = result.failed.crashCells;
        way.reason = pilot::blockedReason(result, robot, cells);
    }
    // The map's marks, by the rules the checker's map draws with.
    const int32_t width = cells.columns * side;
    const int32_t height = cells.rows * side;
    // A level with no rows or columns leaves the map's marks at their defaults.
    if (width > 0 && height > 0) {
        way.mapWidth = toMap(width);
        way.mapHeight = toMap(height);
        way.mapWay =
            pilot::wayCover(result.flight, robot.box, width, height, pilot::Scale{kMapCell, side});
        if (result.passable && result.person.graded && result.person.tightestColumn >= 0) {
            // The tightest column is scaled to the map by kMapCell, its map-pixel x and width.
            way.mapTightest = pilot::wayRowsIn(way.mapWay, way.mapWidth, way.mapHeight,
                                               result.person.tightestColumn * kMapCell, kMapCell);
        }
        if (result.passable) {
            // The post is found in level pixels, then each of its three coordinates is scaled to
            // the map.
            way.mapNarrowest = pilot::narrowestPost(result.flight, robot.box, width);
            way.mapNarrowest.x = toMap(way.mapNarrowest.x);
            way.mapNarrowest.top = toMap(way.mapNarrowest.top);
            way.mapNarrowest.bottom = toMap(way.mapNarrowest.bottom);
        }
    }
    const pilot::Flightplan& flight = result.flight;
    // A negative narrowestFrame means no narrowest point was found, and narrowestColumn is left
    // unset.
    if (flight.narrowestFrame >= 0) {
        way.narrowestColumn = flight.narrowestColumn;
    }
    way.climbing = flight.climbing;
    if (result.passable && result.person.graded) {
        way.grade = pilot::gradeName(result.person.grade);
        way.tightestColumn = result.person.tightestColumn;
        way.alivePerMille = result.person.alivePerMille;
    }

    // One flight replayed by its inputs: the robot's height frame by frame. The level is not
    // needed: a flight the pilot kept touched no rock, so only the climb rule and the screen's
    // edges move it.
    Entity flier = robot;
    flier.blocks.clear();
    float climbAccumulator = 0.0f;
    const Physics& screen = kPlayfieldPhysics;
    way.startX = robot.box.x + robot.box.w / 2;
    // Frames run to the shorter of the flight's inputs and one loop, so centreY never holds more
    // than kFramesPerLoop heights.
    const size_t frames = std::min<size_t>(flight.climbing.size(), pilot::kFramesPerLoop);
    way.centreY.reserve(frames);
    for (size_t f = 0; f < frames; ++f) {
        // Each frame moves by the speed first, then steers by the frame's climb input, and records
        // the centre after both.
        flier.translate(flier.dx, flier.dy);
        flight::steer(screen, flier, climbAccumulator, flight.climbing[f]);
        way.centreY.push_back(flier.box.y + flier.box.h / 2);
    }
    return way;
}

std::string verdictText(const Way& way) {
    if (way.passable) {
        return way.grade.empty() ? "Way: passable" : "Way: passable, " + way.grade;
    }
    return "Way: blocked at column " + std::to_string(way.blockedColumn);
}

std::string statusText(const Way& way) {
    // A blocked way adds nothing; a graded way adds its tightest column, and an ungraded one its
    // narrowest column when known.
    std::string text = verdictText(way);
    if (way.passable && !way.grade.empty() && way.tightestColumn >= 0) {
        text += ", tightest at column " + std::to_string(way.tightestColumn);
    } else if (way.passable && way.grade.empty() && way.narrowestColumn >= 0) {
        text += ", narrowest at column " + std::to_string(way.narrowestColumn);
    }
    return text;
}

}  // namespace editor
