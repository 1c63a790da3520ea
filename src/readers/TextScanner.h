#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "readers/ReadProblem.h"

// Reads the game's text files from memory: whitespace-separated words and decimal integers,
// and whole lines for keywords. A failed read (a non-number where a number belongs, a number
// beyond 32 bits, the end of the text) returns false; the readers then stop as at the end of
// the file, so no input can keep them reading forever. It keeps count of lines and columns as
// it goes, so that what it read can be pointed at.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // Skips whitespace, line ends included, and reads up to the next whitespace. At the end of
    // the text it returns false and leaves `word` alone.
    bool readWord(std::string& word);

    // Skips whitespace and reads an optionally signed decimal number, stopping at the first
    // character that can't continue it; that character is left for the next read.
    bool readInt(int32_t& value);

    // Reads the rest of the current line and consumes its line end; a carriage return before
    // the line feed is not part of the line.
    bool readLine(std::string& line);

    // Where the last word, number or line read begins.
    TextPosition lastStart() const { return lastStart_; }

    // Where the next read begins: after a failed readWord or readInt, past the whitespace it
    // skipped, where the word that is no number stands or where the text ends.
    TextPosition position() const;

    // The word at position(), up to the next whitespace, without reading it; empty at the end.
    std::string_view wordAhead() const;

private:
    void skipSpace();
    void moveTo(size_t end);  // moves on to `end`, counting the line ends passed

    std::string_view text_;
    size_t pos_ = 0;
    int32_t line_ = 1;
    size_t lineStart_ = 0;  // where the current line begins
    TextPosition lastStart_;
};

// Longest name a content file may have; a longer one is never opened, for reading or writing.
constexpr size_t kLongestFileName = 255;

// Sets `fileName` to "<directory><name><extension>", the name of a content file. Returns false
// when it would pass kLongestFileName characters (a cut-off name could be some other file).
bool contentFileName(const char* directory, const std::string& name, const char* extension,
                     std::string& fileName);

// The most of an entity or tile file that is read: a thousand times the game's own files. The
// level reads each of its cells' tile files, 512 of them at every round.
constexpr size_t kMaxContentFileBytes = 65536;

// Reads the text file `fileName`, a regular file, at most `maxBytes` of it, into `contents`.
// When it holds more, `cut` is set and the text ends at the last whitespace within that size,
// so that no word or number is cut in two. Returns false when the file can't be opened or read,
// with the reason in `why`.
bool readTextFile(const std::string& fileName, size_t maxBytes, std::string& contents, bool& cut,
                  std::string& why);

// Reads the text file "<directory><name><extension>" as readTextFile does, leaving its full name
// in `fileName`. When it can't be opened or read, is no regular file, or its name would pass
// 255 characters (a cut-off name could open some other file), hands `problems` a CantOpen
// ("Unable to open <file name>") and returns false. Whether the text was cut is for the caller
// to report.
bool readNamedTextFile(const char* directory, const std::string& name, const char* extension,
                       size_t maxBytes, std::string& fileName, std::string& contents, bool& cut,
                       const ProblemSink& problems);

// Reads the content file "<directory><name><extension>" into `contents`, as readNamedTextFile
// does, up to kMaxContentFileBytes. A longer file is reported at once (TooLong: "<file name>:
// longer than 65536 bytes; the rest is ignored.").
bool readContentFile(const char* directory, const std::string& name, const char* extension,
                     std::string& fileName, std::string& contents, const ProblemSink& problems);

// Whitespace as the game's text files count it: space, tab, line ends, vertical tab, form feed.
bool isTextSpace(char c);

// Reads an optionally signed decimal number of 32 bits starting exactly at `pos` and returns
// where it ends: at the first character that can't continue it. When there is no such number
// there (no digit, or one beyond 32 bits), returns `pos` and leaves `value` alone.
size_t numberEnd(std::string_view text, size_t pos, int32_t& value);
