/*
 * Gathers cell changes into an open step, merging repeats of one cell, and on closing keeps the
 * step on an undo list capped at kSteps. Undo and redo shift whole steps between the two lists and
 * hand back the moved step for the caller to apply.
 */
#include "editor/EditHistory.h"

#include <algorithm>
#include <utility>

namespace editor {

void EditHistory::record(int32_t row, int32_t column, CellContent before, CellContent after) {
    for (CellChange& change : open_) {
        if (change.row == row && change.column == column) {
            change.after = after;
            return;
        }
    }
    open_.push_back(CellChange{row, column, before, after});
}

bool EditHistory::closeStep() {
    open_.erase(std::remove_if(open_.begin(), open_.end(),
                               [](const CellChange& change) {
                                   // Only the type is compared, so a cell whose picture alone
                                   // changed is dropped from the step.
                                   return change.before.type == change.after.type;
                               }),
                open_.end());
    if (open_.empty()) {
        return false;
    }
    undo_.push_back(std::move(open_));
    open_.clear();
    if (undo_.size() > kSteps) {
        undo_.pop_front();
    }
    redo_.clear();
    return true;
}

Step EditHistory::undo() {
    return moveLast(undo_, redo_);
}

Step EditHistory::redo() {
    return moveLast(redo_, undo_);
}

Step EditHistory::moveLast(std::deque<Step>& from, std::deque<Step>& to) {
    // A kept open step clears the redo list here, so a redo straight after a fresh edit finds
    // nothing.
    closeStep();
    if (from.empty()) {
        return {};
    }
    Step step = std::move(from.back());
    from.pop_back();
    to.push_back(step);
    return step;
}

void EditHistory::clear() {
    open_.clear();
    undo_.clear();
    redo_.clear();
}

}  // namespace editor
