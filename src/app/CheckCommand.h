#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

// Carries out `zephlark --check NAME [--map FILE]` and returns the exit code. The desktop game
// checks the level with the level checker; the browser version, which has no command line to
// ask for it, checks none.
int runCheckCommand(const cli::Options& options, std::ostream& out, std::ostream& err);
