/*
 * Backs the game's millisecond clock directly with SDL's tick counter.
 */
#include "input/Clock.h"

#include <SDL.h>

uint32_t millisecondsSinceStart() {
    return SDL_GetTicks();
}
