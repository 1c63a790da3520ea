/*
 * Checks the level, prints the report to `out`, writes the map if a map file is named, and turns
 * the outcome into the exit code.
 */
#include "checker/CheckRun.h"

#include <ostream>

#include "checker/LevelMap.h"
#include "readers/Printable.h"

namespace level_check {

int run(const std::string& name, const std::string& mapFile, const Setup& setup, std::ostream& out,
        std::ostream& err) {
    const Report report = check(name, setup);
    print(report, out);
    // With no level read there is nothing to draw: only the message goes to `err`, and the exit
    // code still comes from the report.
    if (!mapFile.empty() && report.level == nullptr) {
        err << "zephlark: no map: the level can't be read\n";
    } else if (!mapFile.empty()) {
        std::string error;
        if (!writeMap(report, mapFile, error)) {
            // The reason names the map's file, as the command line gave it.
            err << "zephlark: the map can't be written: " << printable(error) << '\n';
            // This code replaces whatever the report's own exit code would have been.
            return kMapNotWritten;
        }
    }
    return exitCode(report);
}

}  // namespace level_check
