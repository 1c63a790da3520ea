/*
 * Keeps the writer's text of the level's file as last read or saved and answers whether the level
 * differs from it. The edit count, the level's name and the writer are passed in by the caller on
 * each call. unsaved() rebuilds and compares the text only when the given count differs from the
 * one it last saw, or when `now` asks.
 */
#include "editor/LevelDocument.h"

#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "readers/Printable.h"

namespace editor {

void LevelDocument::read(const Level& level, uint64_t edits) {
    fileText_ = levelFileText(level);
    unsaved_ = false;
    unsavedCheckedAt_ = edits;
}

bool LevelDocument::unsaved(const Level& level, uint64_t edits, bool now) const {
    if (now || unsavedCheckedAt_ != edits) {
        unsaved_ = levelFileText(level) != fileText_;
        unsavedCheckedAt_ = edits;
    }
    return unsaved_;
}

LevelDocument::Saved LevelDocument::save(const Level& level, const std::string& levelName,
                                         LevelWriter& writer, uint64_t edits) {
    const std::string fileName = levelFileToSave(levelName);
    // An empty name from levelFileToSave means there is nowhere to write, and no folder is made.
    if (fileName.empty()) {
        return {false,
                "Not saved: no home folder to keep your levels in (set HOME or XDG_DATA_HOME)"};
    }
    const std::string text = levelFileText(level);
    std::string why = makeLevelFolderFor(fileName);
    if (why.empty()) {
        why = writer.save(fileName, text);
    }
    // The file's name comes from the command line: shown printable, like a data file's bytes.
    if (!why.empty()) {
        return {false, printable("Unable to save " + fileName + ": " + why)};
    }
    fileText_ = text;
    unsaved_ = false;
    // The text just written becomes the file's, so the level reads as saved until the count moves.
    unsavedCheckedAt_ = edits;
    return {true, printable("Saved " + fileName)};
}

Level LevelDocument::fileLevel(const Level& like, const std::string& levelName,
                               const TileImages& images) {
    Level fromFile(like.getRows(), like.getColumns(), like.reader);
    readLevel(levelName, fromFile, {printProblem, printCellType, images});
    return fromFile;
}

void LevelDocument::readAgain(const Level& fromFile, uint64_t edits) {
    fileText_ = levelFileText(fromFile);
    // Any count but the current one makes the next unsaved() compare again, even when edits is 0
    // and this wraps.
    unsavedCheckedAt_ = edits - 1;  // worked out again at the next question
}

}  // namespace editor
