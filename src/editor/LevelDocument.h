#pragma once

#include <cstdint>
#include <string>

#include "readers/LevelWriter.h"
#include "world/Level.h"

// The level's file as the editor knows it: what it held when last read or written (in the
// writer's form), saving and reading it again, and whether the level in memory differs.
namespace editor {

class LevelDocument {
public:
    // The level has just been read from its file, after `edits` edit strokes.
    void read(const Level& level, uint64_t edits);

    // Whether the level differs from its file, as last read or saved. Worked out again only
    // when the count of edit strokes has moved, unless `now` asks for it.
    bool unsaved(const Level& level, uint64_t edits, bool now) const;

    // How a save went: whether the file was written, and what to tell the player.
    struct Saved {
        bool written = false;
        std::string message;
    };

    // Writes the level as it stands to its file (the player's own folder, made when missing,
    // when the game runs on installed data), keeping the file as it was before the run's first
    // save as <file>.bak.
    Saved save(const Level& level, const std::string& levelName, LevelWriter& writer,
               uint64_t edits);

    // The level as its file holds it now, in a level of the same size; its tiles given their
    // pictures through `images`.
    static Level fileLevel(const Level& like, const std::string& levelName,
                           const TileImages& images);

    // The file's level has been read again (a revert): the level is compared with it at the
    // next question.
    void readAgain(const Level& fromFile, uint64_t edits);

private:
    std::string fileText_;
    mutable bool unsaved_ = false;
    mutable uint64_t unsavedCheckedAt_ = 0;  // the count of edits when unsaved_ was worked out
};

}  // namespace editor
