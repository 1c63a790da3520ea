#include "editor/Way.h"

#include <algorithm>

#include "editor/LiveProof.h"
#include "flight/Flight.h"

namespace editor {

Way wayOf(const pilot::ProofResult& result, const Entity& robot) {
    Way way;
    way.passable = result.passable;
    if (!result.passable) {
        way.blockedColumn = result.failed.crashColumn;
    }
    const pilot::Flightplan& flight = result.flight;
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
    const size_t frames = std::min<size_t>(flight.climbing.size(), pilot::kFramesPerLoop);
    way.centreY.reserve(frames);
    for (size_t f = 0; f < frames; ++f) {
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
    std::string text = verdictText(way);
    if (way.passable && !way.grade.empty() && way.tightestColumn >= 0) {
        text += ", tightest at column " + std::to_string(way.tightestColumn);
    }
    return text;
}

}  // namespace editor
