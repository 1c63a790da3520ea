/*
 * Fills a level's grid from the words of a level file, one word per cell in row order, reading
 * each named tile through the tile reader and handing each filled cell to cellFilled. Every
 * problem goes through one local reporter: the size limit, the words running out and a word past
 * the last cell at most once per fill, an unknown name once per word. readLevel sets a reader's
 * sinks from a LevelReading before it populates the level.
 */
#include "readers/LevelReader.h"

#include <cstdio>

#include "readers/LevelFiles.h"
#include "readers/TextScanner.h"

// Indexes the grid directly; the row and column come from fill, inside the level's bounds.
void printCellType(const Level& level, int32_t row, int32_t column, const CellSource&) {
    std::printf(
        "%d\n",
        static_cast<int>(level.grid[static_cast<size_t>(row)][static_cast<size_t>(column)].type));
}

void LevelReader::populateLevel(const std::string& path, Level& level, const TileImages& images) {
    std::string fileName;
    bool cut = false;
    // The level's own file, or the player's copy of it (LevelFiles.h).
    if (readNamedTextFile("", levelFileToRead(path), "", kMaxLevelFileBytes, fileName, contents_,
                          cut, problems)) {
        fill(contents_, cut, fileName, level, images);
    }
}

void LevelReader::fillLevel(std::string_view text, Level& level, const TileImages& images,
                            const std::string& fileName) {
    fill(text, false, fileName, level, images);
}

void LevelReader::fill(std::string_view text, bool cut, const std::string& fileName, Level& level,
                       const TileImages& images) {
    auto report = [&](ProblemKind kind, TextPosition at, std::string_view word, size_t count) {
        ReadProblem problem;
        problem.kind = kind;
        problem.file = fileName;
        problem.at = at;
        problem.word.assign(word);
        problem.count = count;
        problems(problem);
    };
    TextScanner in(text);
    std::string word;
    TextPosition lastWordAt;
    size_t wordsRead = 0;
    bool cutReported = false;
    bool runOutReported = false;
    std::string tileName;
    // `current` and `tileName` carry over from cell to cell, so a word that names no tile repeats
    // the last tile read: with words "a junk", where only "a" names a tile, both cells get a's
    // tile.
    Tile current;
    for (int32_t r = 0; r < level.getRows(); ++r) {
        for (int32_t c = 0; c < level.getColumns(); ++c) {
            // At the end of the text the last word stays.
            const bool ownWord = in.readWord(word);
            if (ownWord) {
                lastWordAt = in.lastStart();
                ++wordsRead;
            }
            // Reported when the scanner reaches the end of a cut text while cells are still being
            // filled; the position is left empty since the cut has no word of its own.
            if (cut && !cutReported && in.atEnd()) {
                cutReported = true;  // the cells have reached the size limit
                report(ProblemKind::TooLong, TextPosition{}, {}, kMaxLevelFileBytes);
            }
            // Reported at the last word's position with the count of words read: a 2×3 level with
            // 4 words reports once, at the fifth cell, with a count of 4.
            if (!ownWord && !runOutReported) {
                runOutReported = true;
                report(ProblemKind::WordsRunOut, lastWordAt, {}, wordsRead);
            }
            TileType named = EMPTY;
            if (tileTypeFromName(word, named)) {
                current = reader.getTile(word);
                if (images) {
                    images(current, word, level);
                }
                tileName = word;
            } else if (ownWord) {
                report(ProblemKind::NotATileName, lastWordAt, word, 0);
            }
            level.insertTile(current, r, c);
            if (cellFilled) {
                // The views in CellSource point into `word` and `tileName`, which the next cell
                // overwrites, so a sink must copy whatever it keeps.
                cellFilled(level, r, c,
                           CellSource{word, ownWord ? lastWordAt : TextPosition{}, tileName});
            }
        }
    }
    // Starts the level at column 0 so that its grid columns stand in file order.
    level.firstColumn = 0;
    std::string beyond;
    // Checked only when the words did not run out; a single extra word is reported, at its own
    // position.
    if (!runOutReported && in.readWord(beyond)) {
        report(ProblemKind::WordBeyondLastCell, in.lastStart(), {}, 0);
    }
}

void readLevel(const std::string& name, Level& level, const LevelReading& reading,
               LevelReader& reader) {
    // An empty sink is replaced by one that drops every problem, so the reader never calls an
    // empty function.
    if (reading.problems) {
        reader.problems = reading.problems;
    } else {
        reader.problems = [](const ReadProblem&) {};
    }
    // The tile reader gets the same sink, so the tile files' problems go where the level file's
    // go.
    reader.reader.problems = reader.problems;
    reader.cellFilled = reading.cellFilled;
    reader.populateLevel(name, level, reading.images);
}

void readLevel(const std::string& name, Level& level, const LevelReading& reading) {
    LevelReader reader;
    // The reader, with the frames its tile readings share, goes when the reading ends.
    readLevel(name, level, reading, reader);
}
