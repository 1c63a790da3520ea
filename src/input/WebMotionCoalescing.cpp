// In a browser there is nothing to coalesce: Chromium hands a page at most one mouse move per
// animation frame, and Emscripten's SDL queue holds thousands of events instead of 127, so a
// shaken mouse cannot crowd key and button events out. Its SDL has no event filter either.
#include "input/MotionCoalescing.h"

void coalesceMouseMotion() {}
