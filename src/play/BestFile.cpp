/*
 * Keeps each level's best distance in a text file with one line per level. The Bests constructor
 * reads the whole file through readWhole and parses it with readBests. Each take that raises a
 * best rebuilds the full text with bestsText and replaces the file through writeAtomically. A
 * failed read or write never stops play: it reaches the warn callback at most once per Bests
 * object, and the map in memory is what counts for the rest of the game.
 */
#include "play/BestFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "world/FileReplacement.h"
#include "world/XdgFolders.h"

namespace play {

namespace {

constexpr char kFileInFolder[] = "best";
// The most of a best file that is read: thousands of levels' lines.
constexpr size_t kMaxBestFileBytes = 1 << 20;

// What readWhole says of a file that isn't there: no bests yet, nothing wrong.
constexpr char kMissing[] = "missing";

// The whole of a regular file, up to kMaxBestFileBytes; an empty text, or why it can't be read.
std::string readWhole(const std::string& fileName, std::string& text) {
    // O_CLOEXEC keeps the descriptor out of any child process started while it is open.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file gets the kMissing marker instead of an error text, so the constructor can
        // tell "no bests yet" from a real failure.
        return errno == ENOENT ? kMissing : std::strerror(errno);
    }
    std::string why;
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        why = "it is no regular file";
    } else {
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                why = std::strerror(errno);
                break;
            }
            if (got == 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(got));
            // The limit is checked after each append, so text can pass it by up to one buffer
            // before reading stops; on any failure the partly read text is left for the caller to
            // ignore.
            if (text.size() > kMaxBestFileBytes) {
                why = "it is longer than any file of bests";
                break;
            }
        }
    }
    ::close(fd);
    return why;
}

}  // namespace

std::string bestFileName(const char* stateHome, const char* home) {
    const std::string folder = xdg::stateFolder(stateHome, home);
    // The file name is appended straight to the folder, with no separator added here; an empty
    // folder gives an empty name, so Bests neither reads nor writes.
    return folder.empty() ? std::string() : folder + kFileInFolder;
}

std::string bestFileName() {
    return bestFileName(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

bool readBests(std::string_view text, std::map<std::string, int32_t>& bests) {
    // The lines are parsed into a local map, so a bad line leaves `bests` untouched. A final line
    // end ends the loop without an extra empty line, but an empty line in the middle has no space
    // and fails.
    std::map<std::string, int32_t> read;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        const size_t space = line.find(' ');
        // This rejects a missing space, a leading space and an empty name: "12 " fails, while "12
        // a" gives a -> 12.
        if (space == 0 || space == std::string_view::npos || space + 1 >= line.size()) {
            return false;
        }
        int64_t columns = 0;
        for (size_t i = 0; i < space; ++i) {
            const char digit = line[i];
            if (digit < '0' || digit > '9') {
                return false;
            }
            columns = columns * 10 + (digit - '0');
            // The bound is checked digit by digit, so even a very long run of digits stops before
            // the int64 can overflow.
            if (columns > INT32_MAX) {
                return false;
            }
        }
        // A name that appears twice keeps the value from its last line.
        read[std::string(line.substr(space + 1))] = static_cast<int32_t>(columns);
    }
    bests = std::move(read);
    return true;
}

std::string bestsText(const std::map<std::string, int32_t>& bests) {
    std::string text;
    for (const auto& [level, columns] : bests) {
        // Such names are skipped because a line end would split the line, and an empty name would
        // give "12 ", which readBests refuses.
        if (level.empty() || level.find('\n') != std::string::npos) {
            continue;
        }
        text += std::to_string(columns) + " " + level + "\n";
    }
    return text;
}

std::string writeAtomically(const std::string& fileName, const std::string& text) {
    if (const std::string why = xdg::makeFoldersFor(fileName); !why.empty()) {
        return why;
    }
    files::FileReplacement next(fileName);
    if (next.fill(text) && next.putInPlace()) {
        return {};
    }
    const std::string reason = std::strerror(next.error());
    // The message depends on the step that failed, and names the temporary file only when writing
    // into it failed.
    switch (next.failedStep()) {
        case files::FileReplacement::Step::Create:
            return "can't write beside " + fileName + ": " + reason;
        case files::FileReplacement::Step::Write:
            return "can't write " + next.temporary() + ": " + reason;
        case files::FileReplacement::Step::None:
        case files::FileReplacement::Step::PutInPlace:
            break;
    }
    return "can't replace " + fileName + ": " + reason;
}

Bests::Bests(std::string fileName, Warn warn)
    : fileName_(std::move(fileName)), warn_(std::move(warn)) {
    if (fileName_.empty()) {
        return;
    }
    std::string text;
    const std::string why = readWhole(fileName_, text);
    if (why == kMissing) {
        return;
    }
    if (!why.empty()) {
        warnOnce("zephlark: can't read the bests in " + fileName_ + ": " + why +
                 "; they start afresh");
        return;
    }
    // On a bad file readBests leaves bests_ empty, so the game goes on with no bests.
    if (!readBests(text, bests_)) {
        warnOnce("zephlark: " + fileName_ + " is not a file of bests; it is left out");
    }
}

int32_t Bests::best(const std::string& level) const {
    const auto found = bests_.find(level);
    return found == bests_.end() ? 0 : found->second;
}

bool Bests::take(const std::string& level, int32_t columns) {
    const auto found = bests_.find(level);
    // An equal distance is no new best, so nothing changes and nothing is written.
    if (found != bests_.end() && found->second >= columns) {
        return false;
    }
    bests_[level] = columns;
    if (!fileName_.empty()) {
        if (const std::string why = writeAtomically(fileName_, bestsText(bests_)); !why.empty()) {
            warnOnce("zephlark: the best is not kept: " + why);
        }
    }
    return true;
}

void Bests::warnOnce(const std::string& line) {
    // Only the first failure is passed on; a null warn silences every warning.
    if (warned_ || !warn_) {
        return;
    }
    warned_ = true;
    warn_(line);
}

}  // namespace play
