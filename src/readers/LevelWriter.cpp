#include "readers/LevelWriter.h"

#include <fcntl.h>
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

// A file of its own beside `beside`, named after it; removed again unless it has been renamed
// into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& beside) : path_(beside + ".XXXXXX") {
        fd_ = mkstemp(path_.data());
        created_ = fd_ >= 0;
        error_ = created_ ? 0 : errno;
    }
    ~TemporaryFile() {
        closeFile();
        if (created_) {
            unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return created_; }
    int creationError() const { return error_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Returns 0, or -1 with errno set.
    int closeFile() {
        if (fd_ < 0) {
            return 0;
        }
        const int result = close(fd_);
        fd_ = -1;
        return result;
    }

    // It has been renamed into place: nothing to remove any more.
    void keep() { created_ = false; }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    int error_ = 0;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Writes the whole text, going on after short writes and interruptions. Returns false with
// errno set when a write fails.
bool writeAll(const LevelWriter& writer, int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = writer.write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;  // no progress: the disk takes no more
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Fills a new temporary file with the text and puts it on the disk. Returns the reason it
// could not, or an empty text.
std::string fillTemporary(const LevelWriter& writer, TemporaryFile& file, std::string_view text,
                          mode_t mode) {
    if (!file.created()) {
        return reasonOf(file.creationError());
    }
    // mkstemp makes the file readable by its owner only; a level file is as readable as the
    // one it replaces.
    if (fchmod(file.fd(), mode) != 0 && errno != EPERM) {
        return reasonOf(errno);
    }
    if (!writeAll(writer, file.fd(), text) || writer.sync(file.fd()) != 0 ||
        file.closeFile() != 0) {
        return reasonOf(errno);
    }
    return {};
}

// Copies the level file as it is to <file>.bak, through a temporary file of its own.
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
    TemporaryFile copy(backup);
    why = fillTemporary(writer, copy, previous, mode);
    if (why.empty() && writer.rename(copy.path().c_str(), backup.c_str()) != 0) {
        why = reasonOf(errno);
    }
    if (!why.empty()) {
        return "can't keep the previous version as " + backup + ": " + why;
    }
    copy.keep();
    return {};
}

// The folder's entry for the renamed file goes to the disk as well. Nothing is lost when this
// fails: the file is in place either way.
void syncFolder(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
    const FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        fsync(dir.get());
    }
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

    TemporaryFile next(fileName);
    std::string why = fillTemporary(*this, next, text, mode);
    // Only the first save keeps what was there: a second would put the first one's text in the
    // .bak and lose the file as it was before the run.
    if (why.empty() && hadFile && saved_.count(fileName) == 0) {
        why = keepPreviousVersion(*this, fileName, mode);
    }
    if (why.empty() && this->rename(next.path().c_str(), fileName.c_str()) != 0) {
        why = reasonOf(errno);
    }
    if (!why.empty()) {
        return why;
    }
    next.keep();
    saved_.insert(fileName);
    syncFolder(fileName);
    return {};
}
