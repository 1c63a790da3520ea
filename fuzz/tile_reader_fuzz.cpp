// Feeds arbitrary bytes to the tile file reader as the text of a tile file, checks that every
// place it names holds what it says, then puts the tile into a small level that scrolls with it
// in every cell, and asks it for its surface.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "HeldFrames.h"
#include "TextPlaces.h"
#include "readers/TileReader.h"
#include "world/Level.h"
#include "world/Wrapping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TextPlaces places(text);
    TileReader reader;
    // The problems go to the check instead of standard output, where they would drown the
    // fuzzer's own messages.
    reader.problems = [&places](const ReadProblem& problem) { places.expectProblem(problem); };
    TileLayout layout;
    const Tile tile = reader.readTile(text, "data/tiles/fuzz.til", &layout);
    checkHeldFrames(tile, size);
    places.offsetOf(layout.keyword, "the keyword");
    for (const TextPosition& number : layout.header) {
        if (number.line > 0) {
            places.expectNumber(number, "a header number");
        }
    }
    for (const PlacedFrame& frame : layout.frames) {
        places.expectNumber(frame.at, "a frame");
    }

    for (int32_t x : {-100, -1, 0, 1, 31, 63, 64, 200}) {
        tile.collide(Point(x, 0));
    }
    Level level(2, 3, [&tile](const std::string&) { return tile; });
    level.insertTile(tile, 1, 2);
    for (int i = 0; i < 12; ++i) {
        level.scroll(-8, i % 3 - 1);
    }
    level.scroll(tile.size, wrappingSub(0, tile.size));  // a side of -2^31 has no negation
    for (auto& cells : level.grid) {
        for (Tile& t : cells) {
            for (Block& b : t.blocks) {
                b.lastBlit += 1000;
            }
            t.animate(1);
        }
    }
    return 0;
}
