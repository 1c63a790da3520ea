#pragma once

// Where SDL brings start-up code of its own (the browser's), it declares SDL_main itself, with C
// linkage; this declaration must agree with that one.
#include <SDL.h>

// The whole application: the command line, then start-up, the frame loop and teardown.
// Returns the exit code.
int SDL_main(int argc, char* argv[]);
