#pragma once

#include <cstdint>
#include <string>

#include "editor/EditHistory.h"
#include "readers/LevelWriter.h"
#include "world/Level.h"

// The level as the editor keeps it: its name and its file (what the file held when last read or
// written, in the writer's form; saving it, reading it again, whether the level in memory
// differs), the history of its edits, and a change stamp. The level itself is the round's: the
// document is handed it where it needs it.
namespace editor {

class Document {
public:
    std::string levelName;  // the level that Ctrl+S saves, to levelFileToSave(levelName)
    LevelWriter writer;
    EditHistory history;
    // The change stamp: one more whenever an edit stroke that changed the level has ended
    // (paint, erase, a tile carried or dropped, a rectangle, a paste, undo, redo, revert).
    // Whatever follows the level's edits watches it.
    uint64_t edits = 0;

    explicit Document(std::string levelName);

    // Closes the history's open step: when it changed a cell, that is an edit, stamped. True
    // then.
    bool closeStep();
    // An edit made outside the history's steps (undo, redo), stamped.
    void stamp() { edits += 1; }

    // The level has just been read from its file.
    void read(const Level& level);

    // Whether the level differs from its file, as last read or saved. Worked out again only
    // when the stamp has moved, unless `now` asks for it.
    bool unsaved(const Level& level, bool now) const;

    // How a save went: whether the file was written, and what to tell the player.
    struct Saved {
        bool written = false;
        std::string message;
    };

    // Writes the level as it stands to its file (the player's own folder, made when missing,
    // when the game runs on installed data), keeping the file as it was before the run's first
    // save as <file>.bak.
    Saved save(const Level& level);

    // The level as its file holds it now, in a level of the same size; its tiles given their
    // pictures through `images`.
    Level fileLevel(const Level& like, const TileImages& images) const;

    // The file's level has been read again (a revert): the level is compared with it at the
    // next question.
    void readAgain(const Level& fromFile);

private:
    std::string fileText_;
    mutable bool unsaved_ = false;
    mutable uint64_t unsavedCheckedAt_ = 0;  // the stamp when unsaved_ was worked out
};

}  // namespace editor
