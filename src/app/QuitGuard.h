#pragma once

#include <cstdint>

// The studio never quits on unsaved edits at the first asking: that request is refused (the
// caller says why) and the next one goes through. An edit made in between makes it ask again.
class QuitGuard {
public:
    static constexpr const char* kWarning = "Unsaved edits: Ctrl+S saves, Escape again quits";

    // Whether to quit now, for a request made while the level is `unsaved`, after `edits`
    // edits (the editor's count).
    bool allows(bool unsaved, uint64_t edits);

private:
    bool warned_ = false;
    uint64_t warnedAt_ = 0;  // the count of edits when it warned
};
