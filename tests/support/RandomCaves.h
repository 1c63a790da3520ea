#pragma once

// Random caves for the pilot's property tests: a roof and a floor that wander up and down a row
// at a time, now and then a stalactite or a stalagmite, and in some caves open sky (no roof, no
// floor) over a stretch of the loop. Tiles are read once and copied into the cells.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "CapturedOutput.h"
#include "PropertyRuns.h"
#include "readers/TileReader.h"
#include "world/Level.h"
#include "world/Playfield.h"

// A tile loader that reads each tile file once.
inline TileLoader tilesReadOnce() {
    auto read = std::make_shared<std::map<std::string, Tile>>();
    return [read](const std::string& name) {
        auto found = read->find(name);
        if (found == read->end()) {
            captureStdout();
            Tile tile = TileReader().getTile(name);
            capturedStdout();
            found = read->emplace(name, tile).first;
        }
        return found->second;
    };
}

// An empty level of the game's size, its tiles read through `loader`.
inline std::unique_ptr<Level> emptyLevel(const TileLoader& loader) {
    return std::make_unique<Level>(playfield::kLevelRows, playfield::kLevelColumns, loader);
}

inline void putRock(Level& level, int32_t row, int32_t column, const char* name = "square_0") {
    level.insertTile(level.reader(name), row, column);
}

struct CaveShape {
    bool openSkyHalf = false;  // columns 32 to 63 have neither roof nor floor
};

// A random-walk cave: in each column the rows above `roof` and below `floor` are rock.
inline std::unique_ptr<Level> randomCave(uint64_t seed, const TileLoader& loader,
                                         CaveShape* shape = nullptr) {
    Random random(seed);
    auto level = emptyLevel(loader);
    const int32_t rows = playfield::kLevelRows;
    const bool openSky = random.chance(30);
    if (shape != nullptr) {
        shape->openSkyHalf = openSky;
    }
    const int32_t narrowest = random.between(1, 3);  // rows the opening keeps at least
    int32_t roof = random.between(0, 2);
    int32_t floor = random.between(5, 7);
    for (int32_t c = 0; c < playfield::kLevelColumns; ++c) {
        if (c > 3) {  // the robot's start stays open as it is
            if (random.chance(35)) {
                roof += random.chance(50) ? 1 : -1;
            }
            if (random.chance(35)) {
                floor += random.chance(50) ? 1 : -1;
            }
        }
        roof = std::max(0, std::min(roof, rows - 1));
        floor = std::max(roof + narrowest - 1, std::min(floor, rows - 1));
        if (openSky && c >= playfield::kLevelColumns / 2) {
            continue;
        }
        for (int32_t r = 0; r < roof; ++r) {
            putRock(*level, r, c);
        }
        for (int32_t r = floor + 1; r < rows; ++r) {
            putRock(*level, r, c);
        }
        if (c > 3 && random.chance(8)) {
            putRock(*level, roof, c);  // a stalactite
        } else if (c > 3 && random.chance(8)) {
            putRock(*level, floor, c);  // a stalagmite
        }
    }
    return level;
}
