#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "audio/QuietStart.h"

namespace audio {

int withoutLibraryChatter(const std::function<int()>& start) {
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept < 0 || nowhere < 0 || dup2(nowhere, STDERR_FILENO) < 0) {
        // Nothing moved, or nothing that can't be put back: start with standard error as it is.
        if (nowhere >= 0) {
            close(nowhere);
        }
        if (kept >= 0) {
            close(kept);
        }
        return start();
    }
    close(nowhere);
    const int result = start();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    return result;
}

}  // namespace audio
