#include "readers/LevelWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "readers/ContentFile.h"
#include "readers/LevelReader.h"
#include "readers/TextScanner.h"

std::string levelFileName(const std::string& name) {
    return kLevelDirectory + name + kLevelExtension;
}

std::string levelFileText(const Level& level, int32_t from) {
    std::string text;
    const int32_t columns = level.getColumns();
    for (int32_t r = 0; r < level.getRows(); ++r) {
        const std::vector<Tile>& cells = level.grid[static_cast<size_t>(r)];
        for (int32_t own = 0; own < columns; ++own) {
            const int32_t c = level.gridColumn(own + from);
            if (own > 0) {
                text += ' ';
            }
            text += cells[static_cast<size_t>(c)].getPath();
        }
        text += '\n';
    }
    return text;
}

namespace {

// The largest level file whose previous version a save keeps: far beyond what the game reads
// of a level file, but a copy that fits in memory. A save over a larger file is refused rather
// than keeping only part of it.
constexpr size_t kMaxPreviousVersionBytes = size_t{64} << 20;

std::string reasonOf(int error) {
    return std::strerror(error);
}

// Copies the level file as it is to <file>.bak, replacing that safely too.
std::string keepPreviousVersion(const LevelWriter& writer, const std::string& fileName,
                                mode_t mode) {
    const std::string backup = fileName + ".bak";
    std::string previous;
    std::string why;
    ContentFile file(fileName);
    if (!readUpTo(file, kMaxPreviousVersionBytes + 1, previous)) {
        why = file.failure();
    } else if (previous.size() > kMaxPreviousVersionBytes) {
        why = "it is longer than " + std::to_string(kMaxPreviousVersionBytes) + " bytes";
    }
    if (!why.empty()) {
        return "can't keep the previous version as " + backup + ": " + why;
    }
    files::FileReplacement copy(backup, writer);
    if (!copy.fill(previous, mode) || !copy.putInPlace()) {
        return "can't keep the previous version as " + backup + ": " + reasonOf(copy.error());
    }
    return {};
}

}  // namespace

std::string LevelWriter::save(const std::string& fileName, std::string_view text) {
    if (fileName.size() > kLongestFileName) {
        return reasonOf(ENAMETOOLONG);
    }
    struct stat old {};
    const bool hadFile = stat(fileName.c_str(), &old) == 0;
    if (!hadFile && errno != ENOENT) {
        return reasonOf(errno);
    }
    if (hadFile && S_ISDIR(old.st_mode)) {
        return reasonOf(EISDIR);
    }
    if (hadFile && !S_ISREG(old.st_mode)) {
        return "not a regular file";
    }
    mode_t mode = 0644;
    if (hadFile) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        // Its owner can always read and write it back, as mkstemp's own files: the browser's
        // runtime reports a umask of 0777, which would leave a new level that no one can read.
        mode = (0666 & ~mask) | 0600;
    }

    files::FileReplacement next(fileName, *this);
    std::string why = next.fill(text, mode) ? std::string() : reasonOf(next.error());
    // Only the first save keeps what was there: a second would put the first one's text in the
    // .bak and lose the file as it was before the run.
    if (why.empty() && hadFile && saved_.count(fileName) == 0) {
        why = keepPreviousVersion(*this, fileName, mode);
    }
    if (why.empty() && !next.putInPlace()) {
        why = reasonOf(next.error());
    }
    if (!why.empty()) {
        return why;
    }
    saved_.insert(fileName);
    return {};
}
