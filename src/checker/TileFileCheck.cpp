/*
 * Reads one tile file again with the game's `TileReader` and turns what it found into report
 * problems. Each reader problem that gets worded is also listed in `handled`, so the caller can
 * tell which ones are already said. Then the tile is compared with its named type, the game's tile
 * side and its blocks, and its frames are kept for the picture check.
 */
#include "checker/TileFileCheck.h"

#include <utility>

#include "checker/ReportText.h"
#include "readers/TileReader.h"

namespace level_check {

TileFileCheck checkTileFileOf(const std::string& name, TextPosition firstUse, TileType named,
                              const std::string& levelFile, int32_t tileSize) {
    const std::string file = tileFileName(name);
    TileFileCheck check;
    const auto add = [&check](const std::string& where, TextPosition at,
                              const std::string& message) {
        check.problems.push_back(Problem{where, at.line, at.column, message});
    };
    const auto addRead = [&](const ReadProblem& problem, const std::string& message) {
        add(problem.file, problem.at, message);
        check.handled.push_back(problem);
    };
    std::vector<ReadProblem> found;
    TileReader reader;
    reader.problems = [&found](const ReadProblem& p) { keepOnce(found, p); };
    TileLayout layout;
    const Tile tile = reader.getTile(name, layout);
    for (const ReadProblem& problem : found) {
        // A file that can't be opened has no position of its own, so it is reported where the
        // level first names it, and the check ends there.
        if (problem.kind == ProblemKind::CantOpen) {
            add(levelFile, firstUse,
                file + " can't be opened (" + problem.why + "): its cells stay empty");
            check.handled.push_back(problem);
            return check;
        }
        // An unknown type with no word means the file held no keyword at all. This one message
        // stands for every problem found, so all of them count as handled and nothing more is
        // checked.
        if (problem.kind == ProblemKind::UnknownType && problem.word.empty()) {
            add(file, TextPosition{}, "holds no type keyword: its cells stay empty");
            check.handled.insert(check.handled.end(), found.begin(), found.end());
            return check;
        }
        if (problem.kind == ProblemKind::ReadingStops && *problem.record == '\0') {
            const std::string what =
                problem.word.empty() ? "the end of the file" : quoted(problem.word);
            addRead(problem, std::string("expected ") + problem.what + ", found " + what +
                                 ": the tile gets side 0 and no blocks");
        } else {
            addRead(problem, described(problem));
        }
    }
    if (tile.type != EMPTY && tile.type != named) {
        add(file, layout.keyword,
            std::string("type keyword ") + tileTypeKeyword(tile.type) +
                " is not this file's own, " + tileTypeKeyword(named) +
                ": when its column comes round again, the game reads " +
                tileFileName(tileTypeName(tile.type)) + " in its place");
    }
    // Checked only when the side was found in the file, that is when its position has a line above
    // 0. For example, side 32 in a game of 40 reads "the side is 32, not 40".
    if (layout.header[2].line > 0 && tile.size != tileSize) {
        add(file, layout.header[2],
            "the side is " + std::to_string(tile.size) + ", not " + std::to_string(tileSize));
    }
    if (tile.type != EMPTY && tile.blocks.empty()) {
        add(file, TextPosition{}, "no block ends with ENDBLOCK: the tile is never drawn");
    }
    // An EMPTY tile keeps no frames, so no picture is checked for it.
    if (tile.type != EMPTY) {
        check.frames = std::move(layout.frames);
    }
    return check;
}

}  // namespace level_check
