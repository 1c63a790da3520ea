#pragma once

#include <string>
#include <vector>

// A table line's keys as the documents name them ("Ctrl+Z, Ctrl+Y"): one name each, split at
// ", ". --help, the manual page and the browser page's lists read them so.
namespace input {

inline std::vector<std::string> keyNamesOf(const std::string& keys) {
    std::vector<std::string> names;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type comma = keys.find(", ", from);
        names.push_back(keys.substr(from, comma - from));
        if (comma == std::string::npos) {
            return names;
        }
        from = comma + 2;
    }
}

}  // namespace input
