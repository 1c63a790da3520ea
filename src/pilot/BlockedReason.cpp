/*
 * Turns a failed proof into a sentence for the level's author. EmptyCells records which cells are
 * empty, in the level's own column order. lastFlightRows maps the last frame's flight heights to
 * tile rows. blockedReason combines those rows with the crash cells. It names an unreachable gap
 * when the stopping column has an empty run outside the flights' rows, and the rock's rows
 * otherwise.
 */
#include "pilot/BlockedReason.h"

#include <algorithm>

#include "world/Playfield.h"
#include "world/TileType.h"

namespace pilot {

namespace {

// "row 3" or "rows 2-3".
std::string rowsText(int32_t top, int32_t bottom) {
    return top == bottom ? "row " + std::to_string(top)
                         : "rows " + std::to_string(top) + "-" + std::to_string(bottom);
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

std::string blockedReason(const std::vector<flight::Cell>& crashCells, const Rows& flightRows,
                          const EmptyCells& cells) {
    if (crashCells.empty()) {
        return {};
    }
    // Only crash cells in the first cell's column count. Starting at rows and -1 lets any such
    // cell narrow the span.
    const int32_t column = crashCells.front().column;
    int32_t rockTop = cells.rows;
    int32_t rockBottom = -1;
    for (const flight::Cell& cell : crashCells) {
        if (cell.column == column) {
            rockTop = std::min(rockTop, cell.row);
            rockBottom = std::max(rockBottom, cell.row);
        }
    }
    // A top below the bottom, as lastFlightRows returns when nothing was followed, leaves only the
    // rock wording.
    const bool flightsKnown = flightRows.top <= flightRows.bottom;
    if (flightsKnown && column >= 0 && column < cells.columns) {
        // The run of empty cells in the column nearest the flights, apart from their rows.
        int32_t gapTop = -1;
        int32_t gapBottom = -1;
        int32_t nearest = cells.rows + 1;
        for (int32_t row = 0; row < cells.rows; ++row) {
            // Only the first row of a run of empty cells starts a scan.
            if (!cells.at(row, column) || (row > 0 && cells.at(row - 1, column))) {
                continue;
            }
            int32_t end = row;
            while (end + 1 < cells.rows && cells.at(end + 1, column)) {
                ++end;
            }
            // Runs overlapping the flights' rows are skipped. With flights at rows 5-6, a run at
            // rows 2-3 is 2 away. The strict comparison keeps the upper run on ties.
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

Rows lastFlightRows(const Flightplan& failed, const Entity& robot, int32_t levelRows) {
    Rows rows{levelRows, -1};
    const std::vector<FrameView>& frames = failed.frames;
    if (frames.empty() || frames.back().throughY.empty()) {
        return rows;
    }
    const auto rowOf = [&](int32_t y) {
        // The box centre's tile row, clamped into the grid. With a tile side of 32, y 70 and h 20
        // give row 2.
        return std::clamp((y + robot.box.h / 2) / playfield::kTileSize, 0, levelRows - 1);
    };
    rows.top = rowOf(frames.back().throughY.front());
    rows.bottom = rowOf(frames.back().throughY.back());
    return rows;
}

std::string blockedReason(const ProofResult& result, const Entity& robot, const EmptyCells& cells) {
    if (result.passable) {
        return {};
    }
    // The clamp uses the row count from cells, not from the proof.
    return blockedReason(result.failed.crashCells, lastFlightRows(result.failed, robot, cells.rows),
                         cells);
}

}  // namespace pilot
