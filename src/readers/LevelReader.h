#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "readers/ReadProblem.h"
#include "readers/TileReader.h"
#include "world/Level.h"

// Where the game's levels live: data/levels/<name>.lvl (the player's own levels may lie
// elsewhere: see LevelFiles.h).
constexpr char kLevelDirectory[] = "data/levels/";
constexpr char kLevelExtension[] = ".lvl";

// The most of a level file that is read: some 270 times the game's own level file.
constexpr size_t kMaxLevelFileBytes = 1 << 20;

// Where a cell's tile came from, as the level reader filled it.
struct CellSource {
    std::string_view word;      // the word read for the cell; once the words have run out, the
                                // last one again ("" when the file holds none)
    TextPosition at;            // where the cell's own word stands; line 0 when it has none
    std::string_view tileName;  // the tile name the cell's tile was read for: the last name at
                                // or before its word, "" before any
};

// Told of every cell as soon as it is filled, in row order.
using CellFilled =
    std::function<void(const Level& level, int32_t row, int32_t column, const CellSource& source)>;

// The game's: one line with the cell's type, as the level now holds it, on standard output.
void printCellType(const Level& level, int32_t row, int32_t column, const CellSource& source);

// Fills a level from its level file (data/levels/<name>.lvl, or the player's own copy: see
// LevelFiles.h): one tile name per cell, row by row from the top
// row, each row from column 0. Each named tile is read from its tile file, given its image
// and copied into its cell; then the cell is handed to `cellFilled`, which in the game writes
// one line with the cell's type to standard output.
class LevelReader {
public:
    TileReader reader;

    // Where the reader hands what it finds wrong with the level file (the tile files' problems
    // go to the tile reader's own sink); the game's sink prints it. Of a level file's words the
    // game says nothing: a word that names no tile, the words running out before the cells, a
    // word past the last cell are reported for whoever listens.
    ProblemSink problems = printProblem;

    // Told of every cell filled; may be empty.
    CellFilled cellFilled = printCellType;

    // A level file that can't be opened, or is no regular file, is reported and leaves the
    // level as it was. The file is read up to kMaxLevelFileBytes: a longer one is reported when
    // the cells reach that size, and the cells left repeat the last word read, as at the end of
    // a file.
    void populateLevel(const std::string& path, Level& level, const TileImages& images);

    // Fills the level from a level file's text; `fileName` is what problems name. A word that
    // is no tile name repeats the last named tile (the default EMPTY tile before any); when the
    // words run out, every remaining cell repeats the last word; words beyond the last cell
    // are never read into it. The grid then holds the file's columns in their own order.
    void fillLevel(std::string_view text, Level& level, const TileImages& images,
                   const std::string& fileName = "");

private:
    // fillLevel, for a text that `cut` short at the size limit.
    void fill(std::string_view text, bool cut, const std::string& fileName, Level& level,
              const TileImages& images);

    std::string contents_;
};

// How a level is read by its name: where the reading's problems go, the level file's and its
// tile files' alike (the game prints them, the checker keeps them, a proof asks for none), who is
// told of each cell as it is filled, and how each tile gets its picture.
struct LevelReading {
    ProblemSink problems;   // empty: no problem is told
    CellFilled cellFilled;  // may be empty
    TileImages images;      // may be empty
};

// Reads the level <name> into `level` from its file (levelFileToRead: on installed data the
// player's own copy first), as LevelReader::populateLevel does, with `reading`'s sinks. Every part
// of the game that reads a level by its name reads it here. `reader` keeps what the tile readings
// share for the next reading (a game's reader lasts the whole run) and keeps the sinks for any
// text it fills a level from later.
void readLevel(const std::string& name, Level& level, const LevelReading& reading,
               LevelReader& reader);

// The same through a reader of its own.
void readLevel(const std::string& name, Level& level, const LevelReading& reading);
