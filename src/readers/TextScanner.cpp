#include "readers/TextScanner.h"

#include <algorithm>
#include <cstdio>

#include "readers/ContentFile.h"

bool isTextSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void TextScanner::skipSpace() {
    while (pos_ < text_.size() && isTextSpace(text_[pos_])) {
        ++pos_;
    }
}

bool TextScanner::readWord(std::string& word) {
    skipSpace();
    if (atEnd()) {
        return false;
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && !isTextSpace(text_[pos_])) {
        ++pos_;
    }
    word.assign(text_.substr(start, pos_ - start));
    return true;
}

bool TextScanner::readInt(int32_t& value) {
    skipSpace();
    const size_t end = numberEnd(text_, pos_, value);
    if (end == pos_) {
        return false;
    }
    pos_ = end;
    return true;
}

size_t numberEnd(std::string_view text, size_t pos, int32_t& value) {
    size_t at = pos;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !isDigit(text[at])) {
        return pos;
    }
    int64_t magnitude = 0;
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    while (at < text.size() && isDigit(text[at])) {
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > limit) {
            return pos;  // a number that doesn't fit is as unreadable as a word
        }
        ++at;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return at;
}

bool TextScanner::readLine(std::string& line) {
    if (atEnd()) {
        return false;
    }
    const size_t end = text_.find('\n', pos_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    size_t length = stop - pos_;
    if (length > 0 && text_[pos_ + length - 1] == '\r') {
        --length;
    }
    line.assign(text_.substr(pos_, length));
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    return true;
}

namespace {

// Reads at most kMaxContentFileBytes of the file into `contents`. Returns false when the file
// can't be opened; sets `cut` when there was more.
bool readBoundedFile(const std::string& fileName, std::string& contents, bool& cut) {
    ContentFile file(fileName);
    if (!file.isOpen()) {
        return false;
    }
    contents.clear();
    cut = false;
    char chunk[4096];
    while (contents.size() < kMaxContentFileBytes) {
        const size_t room = std::min(sizeof chunk, kMaxContentFileBytes - contents.size());
        const size_t got = file.read(chunk, room);
        if (got == 0) {
            return true;
        }
        contents.append(chunk, got);
    }
    char next = 0;
    if (file.read(&next, 1) == 1) {
        cut = true;
        if (!isTextSpace(next)) {
            // The last word runs on past the limit: it ends where the reading ends.
            while (!contents.empty() && !isTextSpace(contents.back())) {
                contents.pop_back();
            }
        }
    }
    return true;
}

}  // namespace

bool contentFileName(const char* directory, const std::string& name, const char* extension,
                     std::string& fileName) {
    fileName.assign(directory);
    fileName.append(name);
    fileName.append(extension);
    return fileName.size() <= kLongestFileName;
}

bool readContentFile(const char* directory, const std::string& name, const char* extension,
                     std::string& fileName, std::string& contents) {
    bool cut = false;
    if (!contentFileName(directory, name, extension, fileName) ||
        !readBoundedFile(fileName, contents, cut)) {
        std::printf("Unable to open %s\n", fileName.c_str());
        return false;
    }
    if (cut) {
        std::printf("%s: longer than %zu bytes; the rest is ignored.\n", fileName.c_str(),
                    kMaxContentFileBytes);
    }
    return true;
}
