/*
 * In the browser, generating levels is refused with a usage error.
 */
#include <ostream>

#include "app/GenerateCommand.h"

int runGenerateCommand(const cli::Options&, std::ostream&, std::ostream& err) {
    err << "zephlark: levels are generated with the desktop game\n";
    return cli::kUsageError;
}
