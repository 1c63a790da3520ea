#pragma once

#include <SDL.h>

// SDL 1.2 keeps at most 127 events waiting and drops every event that arrives while its queue
// is full, key and button events included. The game takes one event a frame, and a mouse moved
// quickly sends hundreds of motion events a second: during the countdown, or while the debug
// toggle sleeps, they would fill the queue and a key's release could be lost, leaving it held.
//
// So at most one motion event waits in the queue: a motion that arrives while another is
// queued is dropped as it arrives. SDL still moves its pointer for the dropped one, and the
// game reads SDL's pointer when it takes the motion that waited, so it sees the same place it
// would have seen. Every other event is queued as before, in its order.

// Sets SDL's event filter to the one that drops such motions, unless it is set already or
// SDL's video is not running. Events already queued stay queued, in their order. SDL forgets
// its filter whenever its video starts again, so this is asked before every poll.
void coalesceMouseMotion();

// The filter itself: 0 (drop) for a motion while another motion is queued, else 1. Not on the
// web, whose SDL takes no filter.
int SDLCALL dropMotionWhileOneWaits(const SDL_Event* event);
