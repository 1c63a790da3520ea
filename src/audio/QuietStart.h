#pragma once

#include <functional>

// Sound libraries below SDL write their own complaints straight to standard error when there
// is no sound card (ALSA a dozen lines); the game says why it is silent in one line of its own.
namespace audio {

// Runs `start` with the process's standard error sent nowhere, and returns its result. The
// browser has no such libraries and runs it as it is.
int withoutLibraryChatter(const std::function<int()>& start);

}  // namespace audio
