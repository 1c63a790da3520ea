#include "readers/LevelReader.h"

#include <algorithm>
#include <cstdio>

#include "readers/ContentFile.h"
#include "readers/LevelFiles.h"
#include "readers/TextScanner.h"

namespace {

// No tile name is this long; a longer word is kept only this far, which is enough to know it
// names no tile.
constexpr size_t kLongestWordKept = 64;

// The words of a level file, read a chunk at a time as the cells need them: the reading stops
// with the last cell, so only the start of a long file is ever read, and at most
// kMaxLevelFileBytes of it. Reaching that size while words are still wanted is reported.
class FileWords {
public:
    FileWords(ContentFile& file, const std::string& fileName) : file_(file), fileName_(fileName) {}

    // Reads the next word, as TextScanner::readWord does: at the end it returns false and leaves
    // `word` alone. A word that the size limit cuts in two is not read.
    bool readWord(std::string& word) {
        if (!skipSpace()) {
            return false;
        }
        next_.clear();
        for (;;) {
            while (pos_ < end_ && !isTextSpace(buffer_[pos_])) {
                if (next_.size() < kLongestWordKept) {
                    next_.push_back(buffer_[pos_]);
                }
                ++pos_;
            }
            if (pos_ < end_ || !refill()) {
                break;
            }
        }
        if (pos_ == end_ && cutInWord_) {
            return false;
        }
        word = next_;
        return true;
    }

private:
    // Skips whitespace; false at the end of what may be read.
    bool skipSpace() {
        for (;;) {
            while (pos_ < end_ && isTextSpace(buffer_[pos_])) {
                ++pos_;
            }
            if (pos_ < end_) {
                return true;
            }
            if (!refill()) {
                return false;
            }
        }
    }

    // Reads the next chunk into the empty buffer; false when nothing more may be read.
    bool refill() {
        if (done_) {
            return false;
        }
        const size_t room = std::min(sizeof buffer_, kMaxLevelFileBytes - total_);
        end_ = room == 0 ? 0 : file_.read(buffer_, room);
        pos_ = 0;
        total_ += end_;
        if (end_ > 0) {
            return true;
        }
        done_ = true;
        char next = 0;
        if (total_ == kMaxLevelFileBytes && file_.read(&next, 1) == 1) {
            cutInWord_ = !isTextSpace(next);
            std::printf("%s: longer than %zu bytes; the rest is ignored.\n", fileName_.c_str(),
                        kMaxLevelFileBytes);
        }
        return false;
    }

    ContentFile& file_;
    const std::string& fileName_;
    std::string next_;
    char buffer_[4096];
    size_t pos_ = 0;
    size_t end_ = 0;
    size_t total_ = 0;
    bool done_ = false;
    bool cutInWord_ = false;  // the size limit fell inside a word
};

// Fills the level cell by cell from `words`, a source with readWord(std::string&).
template <typename Words>
void fillCells(Words& words, TileReader& reader, Level& level, const TileImages& images) {
    std::string word;
    Tile current;
    for (int32_t r = 0; r < level.getRows(); ++r) {
        for (int32_t c = 0; c < level.getColumns(); ++c) {
            words.readWord(word);  // at the end of the text the last word stays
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

}  // namespace

void LevelReader::populateLevel(const std::string& path, Level& level, const TileImages& images) {
    const std::string fileName = levelFileToRead(path);
    if (fileName.size() > kLongestFileName) {
        std::printf("Unable to open %s\n", fileName.c_str());
        return;
    }
    ContentFile file(fileName);
    if (!file.isOpen()) {
        std::printf("Unable to open %s\n", fileName.c_str());
        return;
    }
    FileWords words(file, fileName);
    fillCells(words, reader, level, images);
}

void LevelReader::fillLevel(std::string_view text, Level& level, const TileImages& images) {
    TextScanner in(text);
    fillCells(in, reader, level, images);
}
