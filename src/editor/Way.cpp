#include "editor/Way.h"

#include <algorithm>

#include "editor/LiveProof.h"
#include "editor/MapStrip.h"
#include "flight/Flight.h"
#include "world/Playfield.h"

namespace editor {

namespace {

// "row 3" or "rows 2-3".
std::string rowsText(int32_t top, int32_t bottom) {
    return top == bottom ? "row " + std::to_string(top)
                         : "rows " + std::to_string(top) + "-" + std::to_string(bottom);
}

int32_t toMap(int32_t levelPixels) {
    return levelPixels * kMapCell / playfield::kTileSize;
}

}  // namespace

EmptyCells EmptyCells::of(const Level& level) {
    EmptyCells cells;
    cells.rows = level.getRows();
    cells.columns = level.getColumns();
    for (int32_t row = 0; row < cells.rows; ++row) {
        for (int32_t own = 0; own < cells.columns; ++own) {
            const Tile& tile =
                level.grid[static_cast<size_t>(row)][static_cast<size_t>(level.gridColumn(own))];
            cells.empty.push_back(tile.type == EMPTY ? 1 : 0);
        }
    }
    return cells;
}

std::string blockedReason(const std::vector<flight::Cell>& crashCells,
                          const pilot::Rows& flightRows, const EmptyCells& cells) {
    if (crashCells.empty()) {
        return {};
    }
    const int32_t column = crashCells.front().column;
    int32_t rockTop = cells.rows;
    int32_t rockBottom = -1;
    for (const flight::Cell& cell : crashCells) {
        if (cell.column == column) {
            rockTop = std::min(rockTop, cell.row);
            rockBottom = std::max(rockBottom, cell.row);
        }
    }
    const bool flightsKnown = flightRows.top <= flightRows.bottom;
    if (flightsKnown && column >= 0 && column < cells.columns) {
        // The run of empty cells in the column nearest the flights, apart from their rows.
        int32_t gapTop = -1;
        int32_t gapBottom = -1;
        int32_t nearest = cells.rows + 1;
        for (int32_t row = 0; row < cells.rows; ++row) {
            if (!cells.at(row, column) || (row > 0 && cells.at(row - 1, column))) {
                continue;
            }
            int32_t end = row;
            while (end + 1 < cells.rows && cells.at(end + 1, column)) {
                ++end;
            }
            const bool apart = end < flightRows.top || row > flightRows.bottom;
            const int32_t distance =
                end < flightRows.top ? flightRows.top - end : row - flightRows.bottom;
            if (apart && distance < nearest) {
                nearest = distance;
                gapTop = row;
                gapBottom = end;
            }
        }
        if (gapTop >= 0) {
            return "the gap at " + rowsText(gapTop, gapBottom) + " can't be reached from " +
                   rowsText(flightRows.top, flightRows.bottom);
        }
    }
    std::string reason = "its rock at " + rowsText(rockTop, rockBottom) + " stops the last flights";
    if (flightsKnown) {
        reason += ", at " + rowsText(flightRows.top, flightRows.bottom);
    }
    return reason;
}

Way wayOf(const pilot::ProofResult& result, const Entity& robot, const EmptyCells& cells) {
    Way way;
    way.passable = result.passable;
    constexpr int32_t side = playfield::kTileSize;
    if (!result.passable) {
        way.blockedColumn = result.failed.crashColumn;
        way.crashCells = result.failed.crashCells;
        // The rows of the last flights' centres, where the proof followed them frame by frame.
        pilot::Rows rows{cells.rows, -1};
        const std::vector<pilot::FrameView>& frames = result.failed.frames;
        if (!frames.empty() && !frames.back().throughY.empty()) {
            const auto rowOf = [&](int32_t y) {
                return std::clamp((y + robot.box.h / 2) / side, 0, cells.rows - 1);
            };
            rows.top = rowOf(frames.back().throughY.front());
            rows.bottom = rowOf(frames.back().throughY.back());
        }
        way.reason = blockedReason(way.crashCells, rows, cells);
    }
    // The map's marks, by the rules the checker's map draws with.
    const int32_t width = cells.columns * side;
    const int32_t height = cells.rows * side;
    if (width > 0 && height > 0) {
        way.mapWidth = toMap(width);
        way.mapHeight = toMap(height);
        way.mapWay =
            pilot::wayCover(result.flight, robot.box, width, height, pilot::Scale{kMapCell, side});
        if (result.passable && result.person.graded && result.person.tightestColumn >= 0) {
            way.mapTightest = pilot::wayRowsIn(way.mapWay, way.mapWidth, way.mapHeight,
                                               result.person.tightestColumn * kMapCell, kMapCell);
        }
        if (result.passable) {
            way.mapNarrowest = pilot::narrowestPost(result.flight, robot.box, width);
            way.mapNarrowest.x = toMap(way.mapNarrowest.x);
            way.mapNarrowest.top = toMap(way.mapNarrowest.top);
            way.mapNarrowest.bottom = toMap(way.mapNarrowest.bottom);
        }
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
    } else if (way.passable && way.grade.empty() && way.narrowestColumn >= 0) {
        text += ", narrowest at column " + std::to_string(way.narrowestColumn);
    }
    return text;
}

}  // namespace editor
