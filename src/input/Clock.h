#pragma once

#include <cstdint>

// SDL's timer: the milliseconds since SDL started, the clock of the round's seconds and of the
// editor's messages. Whoever keeps time takes it as a function, which tests replace.
uint32_t millisecondsSinceStart();
