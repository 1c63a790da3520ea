#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

// Carries out `zephlark --generate NAME [--seed N] [--grade GRADE]` and returns the exit code:
// a new cave written where Ctrl+S would save the level NAME, proven and graded as asked, its
// file, seed and verdict printed. The browser version, which has no command line, makes none.
int runGenerateCommand(const cli::Options& options, std::ostream& out, std::ostream& err);
