/*
 * Scans the game's text files the way its readers do, while counting lines and columns, and reads
 * such files from the data folder. `LocatedScanner` keeps one position in a string view, and every
 * move goes through `advanceTo`, which keeps line and column in step. `scanTile` reads the
 * keyword, three header numbers, then the records line by line, stopping at the first missing
 * number.
 */
#include "checker/TileFileScan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "readers/TextScanner.h"
#include "world/DataFolder.h"

namespace level_check {

Located LocatedScanner::here() const {
    Located at;
    at.line = line_;
    at.column = column_;
    return at;
}

void LocatedScanner::advanceTo(size_t pos) {
    for (; pos_ < pos && pos_ < text_.size(); ++pos_) {
        if (text_[pos_] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
    }
}

void LocatedScanner::skipSpace() {
    size_t pos = pos_;
    while (pos < text_.size() && isTextSpace(text_[pos])) {
        ++pos;
    }
    advanceTo(pos);
}

bool LocatedScanner::readWord(Located& word) {
    skipSpace();
    if (atEnd()) {
        return false;
    }
    size_t end = pos_;
    while (end < text_.size() && !isTextSpace(text_[end])) {
        ++end;
    }
    Located found = here();
    found.text.assign(text_.substr(pos_, end - pos_));
    advanceTo(end);
    word = std::move(found);
    return true;
}

bool LocatedScanner::readInt(int32_t& value, Located& at) {
    skipSpace();
    at = here();
    // The whole word is kept first, so a failed read still reports what stood there instead of a
    // number.
    size_t wordEnd = pos_;
    while (wordEnd < text_.size() && !isTextSpace(text_[wordEnd])) {
        ++wordEnd;
    }
    at.text.assign(text_.substr(pos_, wordEnd - pos_));

    // The game's own number reading: it stops at the first character that can't continue it.
    const size_t end = numberEnd(text_, pos_, value);
    if (end == pos_) {
        return false;
    }
    // On success the text shrinks to the characters the number used, so "12ab" gives 12 and leaves
    // "ab" for the next read.
    at.text.assign(text_.substr(pos_, end - pos_));
    advanceTo(end);
    return true;
}

bool LocatedScanner::readLine(Located& line) {
    if (atEnd()) {
        return false;
    }
    Located found = here();
    // A last line without a newline runs to the end of the text. A carriage return before the
    // newline is dropped, so lines ending in CRLF still match the keywords.
    const size_t end = text_.find('\n', pos_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    size_t length = stop - pos_;
    if (length > 0 && text_[pos_ + length - 1] == '\r') {
        --length;
    }
    found.text.assign(text_.substr(pos_, length));
    advanceTo(end == std::string_view::npos ? text_.size() : end + 1);
    line = std::move(found);
    return true;
}

TileScan scanTile(std::string_view text) {
    TileScan scan;
    LocatedScanner in(text);
    if (!in.readWord(scan.keyword)) {
        return scan;
    }
    scan.hasKeyword = true;
    for (int i = 0; i < 3; ++i) {
        if (!in.readInt(scan.header[i], scan.headerAt[i])) {
            scan.header[i] = 0;
            scan.stopped = true;
            scan.stopAt = scan.headerAt[i];
            return scan;
        }
        scan.headerRead = i + 1;
    }

    // The records, as the block grammar reads them.
    auto stop = [&scan](const Located& at, const std::string& record) {
        scan.stopped = true;
        scan.stopAt = at;
        scan.stopRecord = record;
        return scan;
    };
    bool started = false;  // an ENDBLOCK before any BLOCK adds nothing
    Located line;
    // A record is found only by a whole line equal to its keyword. Numbers are read as words, so
    // after a record the next readLine takes what is left of the line its last number stood on.
    while (in.readLine(line)) {
        int32_t n = 0;
        Located at;
        if (line.text == "BLOCK") {
            for (int i = 0; i < 6; ++i) {
                if (!in.readInt(n, at)) {
                    return stop(at, line.text);
                }
            }
            started = true;
        } else if (line.text == "ANIMATION") {
            int32_t count = 0;
            if (!in.readInt(count, at)) {
                return stop(at, line.text);
            }
            for (int32_t i = 0; i < count; ++i) {
                TileScan::Frame frame;
                int32_t numbers[3] = {0, 0, 0};
                for (int j = 0; j < 3; ++j) {
                    if (!in.readInt(numbers[j], at)) {
                        return stop(at, line.text);
                    }
                    if (j == 0) {
                        frame.at = at;
                    }
                }
                // Each frame is a square, its third number giving both width and height: "0 40 32"
                // is a 32 by 32 square at (0, 40).
                frame.square = Rect{numbers[0], numbers[1], numbers[2], numbers[2]};
                scan.frames.push_back(frame);
            }
        } else if (line.text == "ENDBLOCK" && started) {
            ++scan.blocks;
        }
    }
    return scan;
}

bool readFile(const std::string& fileName, size_t maxBytes, std::string& contents,
              std::string& why) {
    const std::string opened = data_folder::path(fileName);
    struct stat info {};
    // stat comes first, so a directory or another non-regular file is turned down with its own
    // reason before any open.
    if (stat(opened.c_str(), &info) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "a directory, not a file" : "not a regular file";
        return false;
    }
    std::FILE* file = std::fopen(opened.c_str(), "rb");
    if (file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    contents.clear();
    char chunk[4096];
    // Reads in chunks of at most 4096 bytes and never past maxBytes. A short read means either the
    // end of the file or an error, and ferror tells the two apart after the loop.
    while (contents.size() < maxBytes) {
        const size_t room = std::min(sizeof chunk, maxBytes - contents.size());
        const size_t got = std::fread(chunk, 1, room, file);
        contents.append(chunk, got);
        if (got < room) {
            break;
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        why = "it can't be read";
        return false;
    }
    return true;
}

}  // namespace level_check
