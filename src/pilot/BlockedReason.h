// Why a level can't be flown, in an author's words: what the studio's verdict and the level
// checker's both say of a failed proof.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flight/Flight.h"
#include "pilot/Proof.h"
#include "pilot/WayCover.h"
#include "world/Entity.h"
#include "world/Level.h"

namespace pilot {

// Which of a level's cells are empty, in its own column order: what the words read of the level
// beside the proof.
struct EmptyCells {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<uint8_t> empty;  // row by row

    static EmptyCells of(const Level& level);
    bool at(int32_t row, int32_t column) const {
        return empty[static_cast<size_t>(row * columns + column)] != 0;
    }
};

// The rows the centres of a failed proof's last flights were in, for a robot whose box is
// `robot`; empty (top below bottom) when the proof followed no flight frame by frame.
Rows lastFlightRows(const Flightplan& failed, const Entity& robot, int32_t levelRows);

// Why a level is blocked, from where its last flights were and what stopped them: "the gap at
// rows 2-3 can't be reached from row 6" when the column stopping them has empty cells the
// flights were not at, else "its rock at row 6 stops the last flights, at rows 5-6". Empty when
// the proof named no cell.
std::string blockedReason(const std::vector<flight::Cell>& crashCells, const Rows& flightRows,
                          const EmptyCells& cells);

// The same of a finished proof that failed: empty when it passed.
std::string blockedReason(const ProofResult& result, const Entity& robot, const EmptyCells& cells);

}  // namespace pilot
