#include "readers/LevelReader.h"

#include <cstdio>

#include "readers/TextScanner.h"
#include "render/Graphics.h"

namespace {

TileImages registeredWith(Graphics& graphics) {
    return [&graphics](Tile& tile, const std::string& name, Level& level) {
        graphics.registerTile(&tile, name.c_str(), &level);
    };
}

}  // namespace

void LevelReader::populateLevel(const std::string& path, Level& level, Graphics& graphics) {
    populateLevel(path, level, registeredWith(graphics));
}

void LevelReader::populateLevel(const std::string& path, Level& level, const TileImages& images) {
    std::string fileName;
    if (!readContentFile(kLevelDirectory, path, kLevelExtension, fileName, contents_)) {
        return;
    }
    fillLevel(contents_, level, images);
}

void LevelReader::fillLevel(std::string_view text, Level& level, Graphics& graphics) {
    fillLevel(text, level, registeredWith(graphics));
}

void LevelReader::fillLevel(std::string_view text, Level& level, const TileImages& images) {
    TextScanner in(text);
    std::string word;
    Tile current;
    for (int32_t r = 0; r < level.getRows(); ++r) {
        for (int32_t c = 0; c < level.getColumns(); ++c) {
            in.readWord(word);  // at the end of the text the last word stays
            TileType named = EMPTY;
            if (tileTypeFromName(word, named)) {
                current = reader.getTile(word);
                if (images) {
                    images(current, word, level);
                }
            }
            level.insertTile(current, r, c);
            std::printf("%d\n", static_cast<int>(level.grid[r][c].type));
        }
    }
    level.firstColumn = 0;
}
