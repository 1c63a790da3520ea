// Builds a level from a script, saves it with the level writer and reads the file back with the
// level reader: the level read back must hold every cell the saved one held, in the saved
// level's own column order, and save as the same text again. The script is words:
//   first two numbers  the level's rows and columns, 1 to 8 and 1 to 64 (the game's level at
//                      most); other numbers are taken round into those
//   a tile name        put into the grid cell under the cursor, which then moves on to the next
//                      cell, row by row, and round to the first after the last
//   @N                 the cursor to grid cell N, counted round
//   xN                 scrolls the level N pixels across, left when N is negative
//   fN                 N frames of a round (N taken round to 0..255), each scrolling 8 pixels left
// and anything else is skipped. The level is scrolled at most kMostScrolls times per input, so
// that a long script stays quick. The files go to a folder of the fuzzer's own, beside a link to
// the game's tile files, and the fuzzer works from there: give it the corpus, the dictionary and
// the artifact prefix as absolute paths (fuzz/run.sh and fuzz/smoke.sh do).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "readers/LevelReader.h"
#include "readers/LevelWriter.h"
#include "readers/TextScanner.h"
#include "readers/TileReader.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMostScrolls = 2048;

fs::path* folder = nullptr;
std::vector<Tile>* tiles = nullptr;  // one of every type, read from its file

Tile tileNamed(const std::string& name) {
    TileType type = EMPTY;
    tileTypeFromName(name, type);
    return (*tiles)[type];
}

void removeFolder() {
    std::error_code ignored;
    fs::remove_all(*folder, ignored);
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

// The number after the first character of `word`, when all the rest is one.
bool numberAfterMark(const std::string& word, int32_t& value) {
    return word.size() > 1 && numberEnd(word, 1, value) == word.size();
}

// The level the script builds, and what it holds in its own column order, kept apart from the
// level's own bookkeeping: a scroll that turns the columns left moves the first column on by
// one, a turn to the right moves it back, and a tile put into grid column c lands in own
// column c + shift, counted round.
struct ScriptedLevel {
    Level level;
    std::vector<TileType> own;  // row by row
    int32_t shift = 0;
    int32_t cursor = 0;
    int scrolls = 0;

    ScriptedLevel(int32_t rows, int32_t columns)
        : level(rows, columns, tileNamed), own(static_cast<size_t>(rows * columns), EMPTY) {}

    int32_t columns() const { return level.getColumns(); }
    int32_t cells() const { return level.getRows() * columns(); }

    void put(TileType type) {
        const int32_t row = cursor / columns();
        const int32_t column = cursor % columns();
        level.insertTile((*tiles)[type], row, column);
        own[static_cast<size_t>(row * columns() + (column + shift) % columns())] = type;
        cursor = (cursor + 1) % cells();
    }

    void scroll(int32_t x) {
        if (scrolls >= kMostScrolls) {
            return;
        }
        ++scrolls;
        const int32_t side = level.scroll(x, 0);
        if (side == 180) {
            shift = (shift + 1) % columns();
        } else if (side == 0) {
            shift = (shift + columns() - 1) % columns();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One type line per cell read would drown the fuzzer's own messages.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::abort();
    }
    std::string pattern = (fs::temp_directory_path() / "zephlark-round-trip-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    folder = new fs::path(pattern);
    std::atexit(removeFolder);
    fs::create_directories(*folder / "data" / "levels");
    fs::create_directory_symlink(fs::path(ZEPHLARK_SOURCE_DIR) / "data" / "tiles",
                                 *folder / "data" / "tiles");
    fs::current_path(*folder);

    tiles = new std::vector<Tile>();
    TileReader reader;
    for (int32_t type = 0; type < kTileTypeCount; ++type) {
        tiles->push_back(reader.getTile(tileTypeName(type)));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextScanner script(std::string_view(reinterpret_cast<const char*>(data), size));
    int32_t rows = 0;
    int32_t columns = 0;
    if (!script.readInt(rows) || !script.readInt(columns)) {
        return 0;
    }
    rows = static_cast<int32_t>((static_cast<uint32_t>(rows) - 1) % 8 + 1);
    columns = static_cast<int32_t>((static_cast<uint32_t>(columns) - 1) % 64 + 1);
    ScriptedLevel scripted(rows, columns);

    std::string word;
    int32_t number = 0;
    while (script.readWord(word)) {
        TileType type = EMPTY;
        if (tileTypeFromName(word, type)) {
            scripted.put(type);
        } else if (word[0] == '@' && numberAfterMark(word, number)) {
            scripted.cursor = static_cast<int32_t>(static_cast<uint32_t>(number) %
                                                   static_cast<uint32_t>(scripted.cells()));
        } else if (word[0] == 'x' && numberAfterMark(word, number)) {
            scripted.scroll(number);
        } else if (word[0] == 'f' && numberAfterMark(word, number)) {
            for (uint32_t n = static_cast<uint32_t>(number) % 256; n > 0; --n) {
                scripted.scroll(-8);
            }
        }
    }

    const std::string text = levelFileText(scripted.level);
    LevelWriter writer;
    // What is read back is the same whether or not the text has reached the disk itself.
    writer.sync = [](int) { return 0; };
    const std::string why = writer.save(levelFileName("trip"), text);
    if (!why.empty()) {
        fail("the level could not be saved: " + why);
    }

    Level back(rows, columns, tileNamed);
    LevelReader reader;
    reader.populateLevel("trip", back, nullptr);
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const TileType saved = scripted.own[static_cast<size_t>(r * columns + c)];
            if (back.grid[r][c].type != saved) {
                fail("row " + std::to_string(r) + ", column " + std::to_string(c) +
                     ": read back as " + back.grid[r][c].getPath() + ", saved from " +
                     tileTypeName(saved));
            }
        }
    }
    if (levelFileText(back) != text) {
        fail("the level read back saves as another text");
    }
    return 0;
}
