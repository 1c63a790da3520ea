/*
 * Refuses the first quit with unsaved edits, allowing a repeat only while the edit count is
 * unchanged.
 */
#include "app/QuitGuard.h"

bool QuitGuard::allows(bool unsaved, uint64_t edits) {
    if (!unsaved || (warned_ && warnedAt_ == edits)) {
        return true;
    }
    warned_ = true;
    warnedAt_ = edits;
    return false;
}
