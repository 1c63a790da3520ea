// What a level author most likely meant by a word that names no tile.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace level_check {

// The tile names ("square_0") that `word` differs from only in case; when there are none, those
// it differs from by one slip, case aside: one letter put in, left out or changed, or two
// letters next to each other swapped. In the order of the types.
std::vector<std::string> nearTileNames(std::string_view word);

// The same among the type keywords of tile files ("SQUARE_0").
std::vector<std::string> nearTypeKeywords(std::string_view word);

// "; did you mean square_0?", "; did you mean wall_0 or wall_90?", or "" when there is none.
std::string didYouMean(const std::vector<std::string>& names);

}  // namespace level_check
