#pragma once

#include <set>
#include <string>
#include <string_view>

#include "world/FileReplacement.h"
#include "world/Level.h"

// The name of the file that holds the level <name>: data/levels/<name>.lvl, as LevelReader
// reads it.
std::string levelFileName(const std::string& name);

// The text of a level file for the level as it now stands, in the form LevelReader reads: one
// line per row from the top, the row's tile names separated by single spaces, a line feed after
// each row. The columns come in the level's own order, back at its start (or from its own
// column `from` on, round the level), however far its scrolling has rotated them since it was
// filled.
std::string levelFileText(const Level& level, int32_t from = 0);

// Writes level files so that none is ever left cut short or half written. The new text goes to
// a temporary file in the same folder and is flushed to the disk; at the first save of a file
// the file as it was is copied to <file>.bak the same way; then the new file is renamed over the
// old one. A failure at any step leaves the level file exactly as it was and removes the
// temporary files.
//
// One writer lasts the game's whole run, so <file>.bak keeps the file as it was before this
// run's first save: later saves leave it alone, and a first save that finds no file makes none.
//
// The writer's own write, sync and rename (files::DiskCalls) are the calls that put the bytes on
// the disk, the system's unless a test puts failing ones in their place.
class LevelWriter : public files::DiskCalls {
public:
    // Replaces the file's contents with `text`. Returns an empty text when it is done, else
    // the reason it is not ("Is a directory", "No such file or directory", ...).
    std::string save(const std::string& fileName, std::string_view text);

private:
    // The files saved by this writer: their .bak is settled.
    std::set<std::string> saved_;
};
