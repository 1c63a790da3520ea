#pragma once

// The whole application: the command line, then start-up, the frame loop and teardown.
// Returns the exit code. With C linkage, as SDL declares it on the platforms whose start-up
// code calls it (the browser's among them).
extern "C" int SDL_main(int argc, char* argv[]);
