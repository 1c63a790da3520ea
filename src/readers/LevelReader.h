#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "readers/TileReader.h"
#include "world/Level.h"

// Where the game's levels live: data/levels/<name>.lvl (the player's own levels may lie
// elsewhere: see LevelFiles.h).
constexpr char kLevelDirectory[] = "data/levels/";
constexpr char kLevelExtension[] = ".lvl";

// The most of a level file that is read: some 270 times the game's own level file.
constexpr size_t kMaxLevelFileBytes = 1 << 20;

// Fills a level from its level file (data/levels/<name>.lvl, or the player's own copy: see
// LevelFiles.h): one tile name per cell, row by row from the top
// row, each row from column 0. Each named tile is read from its tile file, given its image
// and copied into its cell; one line with the cell's type goes to standard output per cell.
class LevelReader {
public:
    TileReader reader;

    // A level file that can't be opened, or is no regular file, is reported and leaves the
    // level as it was. The file is read only as far as the cells need, and never past
    // kMaxLevelFileBytes: reaching that size first is reported, and the cells left repeat the
    // last word read, as at the end of a file.
    void populateLevel(const std::string& path, Level& level, const TileImages& images);

    // Fills the level from a level file's text. A word that is no tile name repeats the last
    // named tile (the default EMPTY tile before any); when the words run out, every remaining
    // cell repeats the last word; words beyond the last cell are never read. The grid then
    // holds the file's columns in their own order.
    void fillLevel(std::string_view text, Level& level, const TileImages& images);
};
