#pragma once

// Where SDL brings start-up code of its own (the browser's), it declares SDL_main itself, with C
// linkage; this declaration must agree with that one.
#include <SDL.h>

// The whole application: the command line, then start-up, the frame loop and teardown.
// Returns the exit code. With C linkage, as SDL declares it on the platforms whose start-up
// code calls it (the browser's among them).
extern "C" int SDL_main(int argc, char* argv[]);
