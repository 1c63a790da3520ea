/*
 * In the browser, checking levels is refused with a usage error.
 */
#include <ostream>

#include "app/CheckCommand.h"

int runCheckCommand(const cli::Options&, std::ostream&, std::ostream& err) {
    err << "zephlark: levels are checked with the desktop game\n";
    return cli::kUsageError;
}
