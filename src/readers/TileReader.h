#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readers/BlockGrammar.h"
#include "readers/ReadProblem.h"
#include "world/Tile.h"

// Where the parts of a tile file stand, for a tool that points at them.
struct TileLayout {
    TextPosition keyword;             // the type keyword; where the text ends when there is none
    TextPosition header[3];           // x, y and the side; line 0 for a number that wasn't read
    std::vector<PlacedFrame> frames;  // every frame the tile keeps, in file order
};

// Where the game's tiles live: data/tiles/<name>.til.
constexpr char kTileDirectory[] = "data/tiles/";
constexpr char kTileExtension[] = ".til";

// The file of the tile <name>.
inline std::string tileFileName(const std::string& name) {
    return kTileDirectory + name + kTileExtension;
}

// Reads tile files: data/tiles/<name>.til, a header (the type keyword, x, y and the side)
// followed by BLOCK, ANIMATION and ENDBLOCK records whose rectangles are squares. Every call
// reads the file anew.
class TileReader {
public:
    std::string line;  // the line last read

    // Where the reader hands what it finds wrong with a file; the game's sink prints it.
    ProblemSink problems = printProblem;

    // Never throws on bad files: a file that can't be opened is reported (CantOpen) and gives
    // the default EMPTY tile of side 0.
    Tile getTile(const std::string& path);

    // The same, noting in `layout` where the parts of the file stand.
    Tile getTile(const std::string& path, TileLayout& layout);

    // Builds the tile from a file's text; `fileName` is what problems name. An unknown type
    // keyword is reported (UnknownType) and leaves the type EMPTY, the rest being read as
    // usual; an empty or blank file has the empty keyword. A header cut short gives the numbers
    // read so far (the rest 0) and no blocks. Where the reading stops early is reported too
    // (ReadingStops), for whoever listens: the game says nothing of it.
    Tile readTile(std::string_view text, const std::string& fileName, TileLayout* layout = nullptr);

    // Lets a level load its tiles through this reader.
    Tile operator()(const std::string& path) { return getTile(path); }

private:
    Tile load(const std::string& path, TileLayout* layout);

    std::string contents_;
    RecentFrames recentFrames_;  // frames shared with the latest reading of the same file
};
