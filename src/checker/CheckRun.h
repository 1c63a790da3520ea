// The whole of `zephlark --check NAME [--map FILE]`: the check, its report, and the map.
#pragma once

#include <iosfwd>
#include <string>

#include "checker/LevelCheck.h"

namespace level_check {

// The whole of --check: checks, prints to `out`, draws the map into `mapFile` unless it is
// empty (a failure to write it goes to `err`), and returns the exit code.
int run(const std::string& name, const std::string& mapFile, const Setup& setup, std::ostream& out,
        std::ostream& err);

}  // namespace level_check
