// The editor's undo and redo lists, apart from the level: steps gathered from recorded cell
// changes, taken back and done again in order.
#include <gtest/gtest.h>

#include "editor/EditHistory.h"

namespace {

using editor::CellContent;
using editor::EditHistory;
using editor::Step;

CellContent holding(TileType type, int32_t image = 0) {
    return CellContent{type, image};
}

// A step changing the one cell (row 0, column n) from empty to a square.
void oneCellStep(EditHistory& history, int32_t n) {
    history.record(0, n, holding(EMPTY), holding(SQUARE_0, 3));
    history.closeStep();
}

TEST(EditHistory, AStepGathersEveryCellOfTheStrokeEachWithItsFirstAndLastContent) {
    EditHistory history;
    history.record(2, 5, holding(EMPTY), holding(WALL_0, 1));
    history.record(2, 6, holding(SQUARE_0, 4), holding(WALL_0, 1));
    history.record(2, 5, holding(WALL_0, 1), holding(SLOPE_STEEP_90, 2));  // the same cell again
    EXPECT_EQ(history.undoSteps(), 0u) << "still open";
    history.closeStep();
    ASSERT_EQ(history.undoSteps(), 1u);

    const Step step = history.undo();
    ASSERT_EQ(step.size(), 2u);
    EXPECT_EQ(step[0].row, 2);
    EXPECT_EQ(step[0].column, 5);
    EXPECT_EQ(step[0].before.type, EMPTY);
    EXPECT_EQ(step[0].after.type, SLOPE_STEEP_90);
    EXPECT_EQ(step[0].after.image, 2);
    EXPECT_EQ(step[1].column, 6);
    EXPECT_EQ(step[1].before.type, SQUARE_0);
    EXPECT_EQ(step[1].before.image, 4);
    EXPECT_EQ(history.undoSteps(), 0u);
    EXPECT_EQ(history.redoSteps(), 1u);
}

// A stroke that leaves every cell's type as it found it (a click over an empty cell with the
// right button, a tile picked up and put back) is no step, and keeps what can be redone.
TEST(EditHistory, AStrokeThatChangesNothingIsNoStep) {
    EditHistory history;
    oneCellStep(history, 0);
    ASSERT_EQ(history.undo().size(), 1u);
    history.record(1, 1, holding(WALL_90, 2), holding(EMPTY));
    history.record(1, 1, holding(EMPTY), holding(WALL_90, 2));
    history.record(1, 2, holding(EMPTY), holding(EMPTY));
    history.closeStep();
    EXPECT_EQ(history.undoSteps(), 0u);
    EXPECT_EQ(history.redoSteps(), 1u);
}

TEST(EditHistory, UndoAndRedoWalkTheStepsBackAndForthInOrder) {
    EditHistory history;
    for (int32_t n = 0; n < 3; ++n) {
        oneCellStep(history, n);
    }
    EXPECT_EQ(history.undo().at(0).column, 2);
    EXPECT_EQ(history.undo().at(0).column, 1);
    EXPECT_EQ(history.redo().at(0).column, 1);
    EXPECT_EQ(history.undo().at(0).column, 1);
    EXPECT_EQ(history.undo().at(0).column, 0);
    EXPECT_TRUE(history.undo().empty()) << "nothing left to undo";
    EXPECT_EQ(history.redo().at(0).column, 0);
    EXPECT_EQ(history.redo().at(0).column, 1);
    EXPECT_EQ(history.redo().at(0).column, 2);
    EXPECT_TRUE(history.redo().empty()) << "nothing left to redo";
    EXPECT_EQ(history.undoSteps(), 3u);
}

TEST(EditHistory, ANewStepAfterAnUndoLeavesNothingToRedo) {
    struct Case {
        const char* how;
        bool closeFirst;  // the new stroke has ended before Ctrl+Y, or is still going on
    };
    for (const Case& c : {Case{"stroke ended", true}, Case{"stroke still open", false}}) {
        SCOPED_TRACE(c.how);
        EditHistory history;
        oneCellStep(history, 0);
        oneCellStep(history, 1);
        history.undo();
        history.record(4, 4, holding(EMPTY), holding(WALL_0));
        if (c.closeFirst) {
            history.closeStep();
        }
        EXPECT_TRUE(history.redo().empty());
        EXPECT_EQ(history.undoSteps(), 2u);
        EXPECT_EQ(history.undo().at(0).row, 4);
    }
}

// Ctrl+Z in the middle of a stroke takes back what the stroke has changed so far.
TEST(EditHistory, UndoEndsTheOpenStepFirst) {
    EditHistory history;
    oneCellStep(history, 0);
    history.record(3, 9, holding(EMPTY), holding(CLIFF_GRADUAL_0));
    const Step step = history.undo();
    ASSERT_EQ(step.size(), 1u);
    EXPECT_EQ(step[0].row, 3);
    EXPECT_EQ(history.undoSteps(), 1u);
}

TEST(EditHistory, KeepsTheLatestHundredSteps) {
    EditHistory history;
    for (int32_t n = 0; n < 101; ++n) {
        oneCellStep(history, n);
    }
    EXPECT_EQ(history.undoSteps(), 100u);
    int32_t expected = 100;
    for (int32_t n = 0; n < 100; ++n) {
        const Step step = history.undo();
        ASSERT_EQ(step.size(), 1u);
        EXPECT_EQ(step[0].column, expected--);
    }
    EXPECT_TRUE(history.undo().empty()) << "the first step is forgotten";
    EXPECT_EQ(history.redoSteps(), 100u);
}

TEST(EditHistory, ClearForgetsEverythingTheOpenStepIncluded) {
    EditHistory history;
    oneCellStep(history, 0);
    oneCellStep(history, 1);
    history.undo();
    history.record(0, 7, holding(EMPTY), holding(WALL_0));
    history.clear();
    history.closeStep();
    EXPECT_EQ(history.undoSteps(), 0u);
    EXPECT_EQ(history.redoSteps(), 0u);
    EXPECT_TRUE(history.undo().empty());
    EXPECT_TRUE(history.redo().empty());
}

}  // namespace
