#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// A place in a text file: its line and its column, both counted from 1, the column in bytes.
// Line 0 where no place applies.
struct TextPosition {
    int32_t line = 0;
    int32_t column = 0;
};

inline bool operator==(TextPosition a, TextPosition b) {
    return a.line == b.line && a.column == b.column;
}

// What a reader can find wrong with a file.
enum class ProblemKind {
    CantOpen,            // can't be opened or read, or is no regular file: `why`
    TooLong,             // longer than `count` bytes: the rest is ignored
    OverLimit,           // more than `count` `what` ("blocks", "frames"): the rest is ignored
    UnknownType,         // a tile file's type keyword `word` is no type's ("" when there is none)
    ReadingStops,        // `what` was expected where `word` stands ("" at the end): reading ends
    NotATileName,        // a level file's word `word` names no tile
    WordsRunOut,         // a level file ends after `count` words, short of the level's cells
    WordBeyondLastCell,  // a level file goes on past the level's last cell
};

// One problem a reader found, handed to its sink as it is found.
struct ReadProblem {
    ProblemKind kind = ProblemKind::CantOpen;
    std::string file;         // the file's name, as the reader built it
    TextPosition at;          // where in the file, when the reader knows
    std::string word;         // bytes quoted from the file, shown only through printable()
    std::string why;          // CantOpen: the reason ("No such file or directory", ...)
    const char* what = "";    // OverLimit: what is limited; ReadingStops: what was expected
    const char* record = "";  // ReadingStops: the record it stops in ("BLOCK"), "" in a header
    size_t count = 0;         // TooLong and OverLimit: the limit; WordsRunOut: the words read
};

bool operator==(const ReadProblem& a, const ReadProblem& b);

// Where a reader hands its problems.
using ProblemSink = std::function<void(const ReadProblem&)>;

// What the game writes to standard output for a problem, without the line end, the file's own
// bytes not yet made printable: "Unable to open <file>", "Unable to open <file>. TYPE "<word>"
// unknown.", "<file>: longer than <count> bytes; the rest is ignored." and "<file>: more than
// <count> <what>; the rest is ignored.". Empty for the problems the game keeps quiet about: a
// reading that stops early, and a level file's words, which the game takes as they come.
std::string gameMessage(const ReadProblem& problem);

// What a limit leaves out, as the game says it after the file's name: "longer than 65536
// bytes; the rest is ignored.", "more than 64 blocks; the rest is ignored.".
std::string limitMessage(const ReadProblem& problem);

// The game's sink, every reader's unless its owner sets another: the game's message for the
// problem, made printable, on a line of its own on standard output; nothing for a quiet one.
void printProblem(const ReadProblem& problem);
