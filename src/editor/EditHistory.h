#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "world/TileType.h"

namespace editor {

// What a cell holds, as far as taking an edit back needs to know: the tile's type and the
// picture it was drawn with.
struct CellContent {
    TileType type = EMPTY;
    int32_t image = 0;
};

// One cell changed by an edit step. `column` counts in the level's own column order, so a step
// finds its cells again however far the level has scrolled since.
struct CellChange {
    int32_t row = 0;
    int32_t column = 0;
    CellContent before;
    CellContent after;
};

using Step = std::vector<CellChange>;

// The editor's undo and redo lists. Changes are gathered into an open step (everything one
// mouse stroke changes, from a button's press to its release) until the step is closed; a
// closed step that changed a cell becomes the latest one to undo, and empties the redo list.
class EditHistory {
public:
    static constexpr size_t kSteps = 100;  // the oldest step beyond these is forgotten

    // A cell of the open step went from `before` to `after`. A cell changed again within the
    // step keeps its first `before` and takes the latest `after`.
    void record(int32_t row, int32_t column, CellContent before, CellContent after);

    // Ends the open step. Cells whose type ended where it began are left out; a step left
    // without cells is dropped and the redo list stays as it was. True when the step was kept.
    bool closeStep();

    // The latest closed step, moved to the redo list: put back each change's `before`. Empty
    // when there is nothing to undo. Closes the open step first.
    Step undo();

    // The step undone last, moved back to the undo list: put back each change's `after`.
    // Empty when there is nothing to redo. Closes the open step first, so that an edit made
    // since the undo leaves nothing to redo.
    Step redo();

    // Forgets every step, the open one included.
    void clear();

    size_t undoSteps() const { return undo_.size(); }
    size_t redoSteps() const { return redo_.size(); }

private:
    // Takes the last step of `from` onto `to` and returns it; nothing when `from` is empty.
    Step moveLast(std::deque<Step>& from, std::deque<Step>& to);

    Step open_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace editor
