/*
 * Implements the scanner's reads over an in-memory text, along with the helpers that load that
 * text from a file. Only moveTo advances line_ and lineStart_ across line ends, so whitespace and
 * lines go through it while a word or number moves pos_ directly. readContentFile calls
 * readNamedTextFile, which builds the name with contentFileName and reads the file with
 * readTextFile. Every failure on that path becomes one CantOpen for the sink, and a cut file then
 * adds a TooLong.
 */
#include "readers/TextScanner.h"

#include <string>

#include "readers/ContentFile.h"

bool isTextSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void TextScanner::moveTo(size_t end) {
    // Each line feed passed starts a new line, so lineStart_ always marks the byte after the most
    // recent line feed.
    for (; pos_ < end; ++pos_) {
        if (text_[pos_] == '\n') {
            ++line_;
            lineStart_ = pos_ + 1;
        }
    }
}

void TextScanner::skipSpace() {
    size_t end = pos_;
    while (end < text_.size() && isTextSpace(text_[end])) {
        ++end;
    }
    moveTo(end);
}

TextPosition TextScanner::position() const {
    return TextPosition{line_, static_cast<int32_t>(pos_ - lineStart_ + 1)};
}

std::string_view TextScanner::wordAhead() const {
    size_t end = pos_;
    while (end < text_.size() && !isTextSpace(text_[end])) {
        ++end;
    }
    return text_.substr(pos_, end - pos_);
}

bool TextScanner::readWord(std::string& word) {
    skipSpace();
    if (atEnd()) {
        return false;
    }
    // Taken after skipSpace, so it points at the word itself, not the whitespace before it.
    lastStart_ = position();
    const std::string_view found = wordAhead();
    word.assign(found);
    pos_ += found.size();  // a word holds no line end
    return true;
}

bool TextScanner::readInt(int32_t& value) {
    skipSpace();
    // numberEnd returns pos_ when there is no number there, so a failed read leaves the scanner
    // just past the skipped whitespace.
    const size_t end = numberEnd(text_, pos_, value);
    if (end == pos_) {
        return false;
    }
    lastStart_ = position();
    // A number holds no line end, so pos_ can jump without moveTo.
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
    // The negative limit is one larger because -2147483648 fits in int32_t while 2147483648 does
    // not.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    while (at < text.size() && isDigit(text[at])) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Checking after every digit keeps magnitude below ten times the limit plus 9, so the
        // int64_t cannot overflow however many digits follow.
        if (magnitude > limit) {
            return pos;  // a number that doesn't fit is as unreadable as a word
        }
        ++at;
    }
    // Negating in int64_t before the cast lets -2147483648 come out exact.
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return at;
}

bool TextScanner::readLine(std::string& line) {
    if (atEnd()) {
        return false;
    }
    lastStart_ = position();
    const size_t end = text_.find('\n', pos_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    size_t length = stop - pos_;
    // "abc\r\n" yields "abc". A lone "\r" in mid-line stays in the text.
    if (length > 0 && text_[pos_ + length - 1] == '\r') {
        --length;
    }
    line.assign(text_.substr(pos_, length));
    // Moving past the line feed, not to it, counts the line and puts the next read at the start of
    // the next line.
    moveTo(end == std::string_view::npos ? text_.size() : end + 1);
    return true;
}

bool readTextFile(const std::string& fileName, size_t maxBytes, std::string& contents, bool& cut,
                  std::string& why) {
    ContentFile file(fileName);
    // A byte past the limit tells whether there is more, and whether a word runs on there.
    if (!readUpTo(file, maxBytes + 1, contents)) {
        why = file.failure();
        return false;
    }
    // With maxBytes 10, an eleventh byte that is a letter cuts the text back to its last
    // whitespace, while an eleventh byte that is a space keeps all 10 bytes.
    cut = contents.size() > maxBytes;
    if (cut) {
        const bool wordRunsOn = !isTextSpace(contents[maxBytes]);
        contents.resize(maxBytes);
        if (wordRunsOn) {
            // The last word runs on past the limit: it ends where the reading ends.
            while (!contents.empty() && !isTextSpace(contents.back())) {
                // A text with no whitespace at all within the limit ends up empty.
                contents.pop_back();
            }
        }
    }
    return true;
}

bool contentFileName(const char* directory, const std::string& name, const char* extension,
                     std::string& fileName) {
    fileName.assign(directory);
    fileName.append(name);
    fileName.append(extension);
    return fileName.size() <= kLongestFileName;
}

bool readNamedTextFile(const char* directory, const std::string& name, const char* extension,
                       size_t maxBytes, std::string& fileName, std::string& contents, bool& cut,
                       const ProblemSink& problems) {
    ReadProblem problem;
    if (!contentFileName(directory, name, extension, fileName)) {
        // An overlong name is reported like a file that can't be opened. fileName still holds the
        // whole name for the message.
        problem.why = "the name is longer than " + std::to_string(kLongestFileName) + " bytes";
    } else if (readTextFile(fileName, maxBytes, contents, cut, problem.why)) {
        return true;
    }
    problem.kind = ProblemKind::CantOpen;
    problem.file = fileName;
    problems(problem);
    return false;
}

bool readContentFile(const char* directory, const std::string& name, const char* extension,
                     std::string& fileName, std::string& contents, const ProblemSink& problems) {
    bool cut = false;
    if (!readNamedTextFile(directory, name, extension, kMaxContentFileBytes, fileName, contents,
                           cut, problems)) {
        return false;
    }
    // A cut file still counts as read: the sink hears TooLong and the caller keeps the shortened
    // text.
    if (cut) {
        ReadProblem problem;
        problem.kind = ProblemKind::TooLong;
        problem.file = fileName;
        problem.count = kMaxContentFileBytes;
        problems(problem);
    }
    return true;
}
