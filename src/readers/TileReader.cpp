/*
 * Loads tile files. load reads the named file into the member buffer contents_ through
 * readContentFile, and readTile parses the text. readTile takes the type keyword, then three
 * header numbers, and only when all three are read does it pass the scanner on to readBlocks,
 * which shares recentFrames_ across readings. Positions are recorded in a layout only when the
 * caller passes one.
 */
#include "readers/TileReader.h"

#include "readers/BlockGrammar.h"
#include "readers/TextScanner.h"

Tile TileReader::getTile(const std::string& path) {
    return load(path, nullptr);
}

Tile TileReader::getTile(const std::string& path, TileLayout& layout) {
    return load(path, &layout);
}

Tile TileReader::load(const std::string& path, TileLayout* layout) {
    std::string fileName;
    if (!readContentFile(kTileDirectory, path, kTileExtension, fileName, contents_, problems)) {
        return Tile();
    }
    return readTile(contents_, fileName, layout);
}

Tile TileReader::readTile(std::string_view text, const std::string& fileName, TileLayout* layout) {
    TileLayout unused;
    // Without a caller's layout, positions go into a local scratch copy, so the code below needs
    // no null checks.
    TileLayout& where = layout != nullptr ? *layout : unused;
    where = TileLayout{};
    TextScanner in(text);

    // An empty file has the empty word as its keyword, which no type has.
    std::string keyword;
    where.keyword = in.readWord(keyword) ? in.lastStart() : in.position();
    TileType type = EMPTY;
    if (!tileTypeFromKeyword(keyword, type)) {
        ReadProblem problem;
        problem.kind = ProblemKind::UnknownType;
        problem.file = fileName;
        problem.at = where.keyword;
        problem.word = keyword;
        problems(problem);
    }

    static const char* const kHeader[3] = {"the tile's x", "the tile's y", "the tile's side"};
    int32_t numbers[3] = {0, 0, 0};
    bool whole = true;
    for (int i = 0; i < 3 && whole; ++i) {
        whole = readNumber(in, numbers[i], fileName, kHeader[i], "", problems);
        if (whole) {
            where.header[i] = in.lastStart();
        }
    }
    Tile result(numbers[0], numbers[1], numbers[2], type);

    if (whole) {
        // Frame positions are gathered only for a caller's layout, not for the scratch copy.
        readBlocks(in, line, RectangleForm::Square, result, fileName, recentFrames_, problems,
                   layout != nullptr ? &where.frames : nullptr);
    }
    return result;
}
