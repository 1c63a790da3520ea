#include <gtest/gtest.h>

#include <vector>

#include "pilot/BlockedReason.h"

// What a blocked verdict says, from the empty cells of the column that stops the last flights
// and the rows those flights were at.
TEST(BlockedReasonTest, NamesTheGapOutOfReachOrTheRockThatStops) {
    pilot::EmptyCells cells;
    cells.rows = 8;
    cells.columns = 4;
    // Column 2: rock at rows 0, 3 to 5 and 7; empty at rows 1, 2 and 6. Column 1: all rock.
    const std::vector<int> emptyRows = {1, 2, 6};
    cells.empty.assign(32, 0);
    for (const int row : emptyRows) {
        cells.empty[static_cast<size_t>(row * 4 + 2)] = 1;
    }
    const struct {
        std::vector<flight::Cell> crash;
        pilot::Rows flights;
        const char* expected;
    } cases[] = {
        {{{4, 2}}, {3, 3}, "the gap at rows 1-2 can't be reached from row 3"},
        {{{4, 2}}, {4, 5}, "the gap at row 6 can't be reached from rows 4-5"},
        {{{3, 2}}, {5, 5}, "the gap at row 6 can't be reached from row 5"},
        {{{3, 2}}, {1, 2}, "the gap at row 6 can't be reached from rows 1-2"},
        {{{3, 2}}, {1, 6}, "its rock at row 3 stops the last flights, at rows 1-6"},
        {{{2, 1}, {3, 1}}, {4, 4}, "its rock at rows 2-3 stops the last flights, at row 4"},
        {{{3, 2}}, {8, -1}, "its rock at row 3 stops the last flights"},
        {{}, {4, 5}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pilot::blockedReason(c.crash, c.flights, cells), c.expected);
    }
}
