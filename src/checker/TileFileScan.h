// The level checker's own reading of the game's text files: the same words, numbers and lines
// the game's readers take, each with the line and column where it stands, so that a problem
// can be shown where an editor finds it. What the files mean is left to the game's readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/Rect.h"

namespace level_check {

// A word of a file and where it begins, both counted from 1.
struct Located {
    std::string text;
    int32_t line = 0;
    int32_t column = 0;
};

// Reads as the game's text scanner does (whitespace-separated words, optionally signed decimal
// numbers of 32 bits, whole lines for keywords), keeping count of lines and columns.
class LocatedScanner {
public:
    explicit LocatedScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // The next word. At the end of the text returns false and leaves `word` alone.
    bool readWord(Located& word);

    // The next number. `at` gets where it begins, or the word that stands there instead (an
    // empty text at the end of the file); on failure nothing is consumed.
    bool readInt(int32_t& value, Located& at);

    // The rest of the current line, without its line end or a carriage return before it.
    bool readLine(Located& line);

private:
    void skipSpace();
    void advanceTo(size_t pos);
    Located here() const;

    std::string_view text_;
    size_t pos_ = 0;
    int32_t line_ = 1;
    int32_t column_ = 1;
};

// A tile file read the way the tile reader reads it, keeping where everything stood.
struct TileScan {
    bool hasKeyword = false;
    Located keyword;
    int32_t header[3] = {0, 0, 0};  // x, y and side; 0 where the file gives none
    Located headerAt[3];
    int32_t headerRead = 0;  // how many of the three numbers were read
    int32_t blocks = 0;      // blocks that reached the tile at an ENDBLOCK
    struct Frame {
        Rect square;  // x, y and the side as width and height
        Located at;   // its first number
    };
    std::vector<Frame> frames;  // every frame of every ANIMATION record, in file order
    // Where the reading stopped early, when it did: a number that is not there. `stopRecord`
    // is the keyword of the record it was in ("" in the header).
    bool stopped = false;
    Located stopAt;
    std::string stopRecord;
};

TileScan scanTile(std::string_view text);

// Reads a content file, if it is a regular file, up to `maxBytes` of it: as much as the game's
// readers ever take. Opened where the game opens it (a data/... name in the installed data when
// the game runs on it). Returns false and says why in `why`.
bool readFile(const std::string& fileName, size_t maxBytes, std::string& contents,
              std::string& why);

}  // namespace level_check
