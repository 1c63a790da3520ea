// Feeds arbitrary bytes to the level file reader as the text of a level file. It fills a small
// level from the game's shipped tile files and registers their images, checking that every word
// it names stands where it says, then fills it again as a restart would, which must leave every
// cell as the first fill did.
#include <SDL.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "TextPlaces.h"
#include "readers/LevelReader.h"
#include "render/Graphics.h"

namespace {

Graphics* graphics = nullptr;

// Gives back the tile images so that every input starts with an empty tile table.
void forgetTileImages(Graphics& g) {
    for (int32_t i = 0; i < g.tileCount && i < Graphics::kTileCapacity; ++i) {
        if (g.tileSurfaces[i] != nullptr) {
            SDL_FreeSurface(g.tileSurfaces[i]);
            g.tileSurfaces[i] = nullptr;
        }
    }
    g.tileCount = 0;
}

// What a fill gives a cell, which a second fill from the same text must give it again.
bool sameCell(const Tile& a, const Tile& b) {
    if (a.type != b.type || a.size != b.size || a.box != b.box ||
        a.graphicIndex != b.graphicIndex || a.blocks.size() != b.blocks.size()) {
        return false;
    }
    for (size_t i = 0; i < a.blocks.size(); ++i) {
        const Block& x = a.blocks[i];
        const Block& y = b.blocks[i];
        if (x.dst != y.dst || x.src != y.src || x.xOff != y.xOff || x.yOff != y.yOff ||
            x.frameRate != y.frameRate || x.animations.size() != y.animations.size()) {
            return false;
        }
        for (size_t n = 0; n < x.animations.size(); ++n) {
            if (x.animations[n].frames != y.animations[n].frames) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game's content lies below the project root; the image registry's messages are noise
    // here.
    if (chdir(ZEPHLARK_SOURCE_DIR) != 0) {
        std::perror("chdir");
        std::abort();
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::abort();
    }
    graphics = new Graphics(768, 512, 64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TextPlaces places(text);
    LevelReader reader;
    reader.problems = [&places](const ReadProblem& problem) { places.expectProblem(problem); };
    reader.cellFilled = [&places](const Level&, int32_t, int32_t, const CellSource& source) {
        if (source.at.line > 0) {
            places.expectWord(source.at, source.word, "a cell's word");
        }
    };
    Level level(4, 16, TileReader());
    reader.fillLevel(text, level, tileImagesFrom(*graphics));
    const std::vector<std::vector<Tile>> first = level.grid;
    reader.fillLevel(text, level, tileImagesFrom(*graphics));
    for (size_t r = 0; r < first.size(); ++r) {
        for (size_t c = 0; c < first[r].size(); ++c) {
            if (!sameCell(first[r][c], level.grid[r][c])) {
                std::fprintf(stderr, "the second fill differs from the first at cell (%zu, %zu)\n",
                             r, c);
                std::abort();
            }
        }
    }
    for (int i = 0; i < 9; ++i) {
        level.scroll(-8, 0);
    }
    forgetTileImages(*graphics);
    return 0;
}
