/*
 * Keeps the writer's text of the level's file as last read or saved, and answers whether the level
 * in memory still matches it. The comparison is cached against the edit stamp, so unsaved()
 * rebuilds the text only when the stamp has moved or `now` is set. Reading, saving and reverting
 * each refresh the kept text and the stamp it was checked at together, so the cached answer stays
 * right until the next stamped edit.
 */
#include "editor/Document.h"

#include <utility>

#include "readers/LevelFiles.h"
#include "readers/LevelReader.h"
#include "readers/Printable.h"

namespace editor {

Document::Document(std::string levelName) : levelName(std::move(levelName)) {}

bool Document::closeStep() {
    if (!history.closeStep()) {
        return false;
    }
    // Only a kept step moves the stamp, so a stroke that changed no cell's type leaves the cached
    // unsaved answer standing.
    edits += 1;
    return true;
}

void Document::read(const Level& level) {
    fileText_ = levelFileText(level);
    unsaved_ = false;
    unsavedCheckedAt_ = edits;
}

bool Document::unsaved(const Level& level, bool now) const {
    if (now || unsavedCheckedAt_ != edits) {
        unsaved_ = levelFileText(level) != fileText_;
        unsavedCheckedAt_ = edits;
    }
    return unsaved_;
}

Document::Saved Document::save(const Level& level) {
    const std::string fileName = levelFileToSave(levelName);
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
    unsavedCheckedAt_ = edits;
    return {true, printable("Saved " + fileName)};
}

Level Document::fileLevel(const Level& like, const TileImages& images) const {
    Level fromFile(like.getRows(), like.getColumns(), like.reader);
    readLevel(levelName, fromFile, {printProblem, printCellType, images});
    return fromFile;
}

void Document::readAgain(const Level& fromFile) {
    fileText_ = levelFileText(fromFile);
    // Any stamp but the current one makes the next unsaved() compare again; with edits at 0 this
    // wraps to the largest value, which still differs.
    unsavedCheckedAt_ = edits - 1;  // worked out again at the next question
}

}  // namespace editor
