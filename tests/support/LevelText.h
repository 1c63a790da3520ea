#pragma once

// Levels written out in a test: tile names by row and column, and the text of a level file
// that holds them.

#include <cstddef>
#include <string>
#include <vector>

using Names = std::vector<std::vector<std::string>>;

// A level file's text: a line per row, names separated by single spaces.
inline std::string levelText(const Names& names) {
    std::string text;
    for (const std::vector<std::string>& row : names) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += (c > 0 ? " " : "") + row[c];
        }
        text += "\n";
    }
    return text;
}
