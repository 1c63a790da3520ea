#pragma once

// The whole application: the command line, then start-up, the frame loop and teardown.
// Returns the exit code.
int SDL_main(int argc, char* argv[]);
