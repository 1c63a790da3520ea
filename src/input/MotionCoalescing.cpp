#include "input/MotionCoalescing.h"

#include <vector>

// Only the queue is looked at: SDL allows its queue calls from any thread, and a filter may be
// called from SDL's event thread.
int SDLCALL dropMotionWhileOneWaits(const SDL_Event* event) {
    if (event->type != SDL_MOUSEMOTION) {
        return 1;
    }
    SDL_Event waiting;
    return SDL_PeepEvents(&waiting, 1, SDL_PEEKEVENT, SDL_MOUSEMOTIONMASK) > 0 ? 0 : 1;
}

void coalesceMouseMotion() {
    if (SDL_GetEventFilter() == &dropMotionWhileOneWaits || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    // Setting a filter empties SDL's queue, taking in and dropping whatever the window system
    // holds for it. So everything is brought in first and taken out, and queued again once the
    // filter is set.
    SDL_PumpEvents();
    std::vector<SDL_Event> waiting;
    SDL_Event chunk[32];
    int taken = 0;
    while ((taken = SDL_PeepEvents(chunk, 32, SDL_GETEVENT, SDL_ALLEVENTS)) > 0) {
        waiting.insert(waiting.end(), chunk, chunk + taken);
    }
    SDL_SetEventFilter(&dropMotionWhileOneWaits);
    if (!waiting.empty()) {
        SDL_PeepEvents(waiting.data(), static_cast<int>(waiting.size()), SDL_ADDEVENT, 0);
    }
}
