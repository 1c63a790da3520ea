#include "checker/NearNames.h"

#include <cctype>
#include <cstddef>
#include <utility>

#include "world/TileType.h"

namespace level_check {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Whether one letter put in, left out or changed, or two letters next to each other swapped,
// turns `a` into `b` (or they are the same).
bool withinOneEdit(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) {
        std::swap(a, b);
    }
    if (b.size() - a.size() > 1) {
        return false;
    }
    size_t i = 0;
    while (i < a.size() && a[i] == b[i]) {
        ++i;
    }
    if (i >= a.size()) {
        return true;
    }
    if (a.size() != b.size()) {
        return a.substr(i) == b.substr(i + 1);  // the extra letter of b at i
    }
    // Past the first difference the rest must match, after the changed letter or the pair.
    const bool swapped = i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i];
    return a.substr(i + 1) == b.substr(i + 1) || (swapped && a.substr(i + 2) == b.substr(i + 2));
}

// The names `word` matches but for case, or else those one slip away, case aside: the closest
// ones, so that "SQUARE_0" means square_0 and not square_90 as well.
std::vector<std::string> nearNames(std::string_view word, const char* (*nameOf)(int32_t)) {
    const std::string lowerWord = lowerCase(word);
    std::vector<std::string> sameButCase;
    std::vector<std::string> oneLetterOff;
    for (int32_t type = 0; type < kTileTypeCount; ++type) {
        const std::string name = nameOf(type);
        const std::string lowerName = lowerCase(name);
        if (name == word) {
            continue;
        }
        if (lowerName == lowerWord) {
            sameButCase.push_back(name);
        } else if (withinOneEdit(lowerWord, lowerName)) {
            oneLetterOff.push_back(name);
        }
    }
    return sameButCase.empty() ? oneLetterOff : sameButCase;
}

}  // namespace

std::vector<std::string> nearTileNames(std::string_view word) {
    return nearNames(word, tileTypeName);
}

std::vector<std::string> nearTypeKeywords(std::string_view word) {
    return nearNames(word, tileTypeKeyword);
}

std::string didYouMean(const std::vector<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    std::string text = "; did you mean ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? " or " : ", ";
        }
        text += names[i];
    }
    return text + "?";
}

}  // namespace level_check
