/*
 * In the browser, `start` runs directly, with standard error left untouched.
 */
#include "audio/QuietStart.h"

namespace audio {

int withoutLibraryChatter(const std::function<int()>& start) {
    return start();
}

}  // namespace audio
