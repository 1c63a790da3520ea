#include "world/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace files {

namespace {

// Writes the whole text, going on after short writes and interruptions. Returns false with
// errno set when a write fails.
bool writeAll(const DiskCalls& calls, int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = calls.write(fd, text.data() + done, text.size() - done);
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

// The folder's entry for a renamed file goes to the disk as well.
void syncFolderOf(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileReplacement::FileReplacement(std::string fileName, DiskCalls calls)
    : fileName_(std::move(fileName)), temporary_(fileName_ + ".XXXXXX"), calls_(std::move(calls)) {
    fd_ = ::mkstemp(temporary_.data());
    created_ = fd_ >= 0;
    if (!created_) {
        fail(Step::Create, errno);
    }
}

FileReplacement::~FileReplacement() {
    closeFile();
    if (created_ && !inPlace_) {
        ::unlink(temporary_.c_str());
    }
}

bool FileReplacement::fill(std::string_view text, mode_t mode) {
    if (failed_ != Step::None) {
        return false;
    }
    // mkstemp makes the file readable by its owner alone; a file may ask to be as readable as
    // the one it replaces. Where the owner can't change it, it stays the owner's alone.
    if (::fchmod(fd_, mode) != 0 && errno != EPERM) {
        return fail(Step::Write, errno);
    }
    if (!writeAll(calls_, fd_, text) || calls_.sync(fd_) != 0) {
        return fail(Step::Write, errno);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        return fail(Step::Write, errno);
    }
    filled_ = true;
    return true;
}

bool FileReplacement::putInPlace() {
    if (failed_ != Step::None) {
        return false;
    }
    if (!filled_ || calls_.rename(temporary_.c_str(), fileName_.c_str()) != 0) {
        return fail(Step::PutInPlace, filled_ ? errno : EINVAL);
    }
    inPlace_ = true;
    syncFolderOf(fileName_);
    return true;
}

bool FileReplacement::fail(Step step, int error) {
    failed_ = step;
    error_ = error;
    closeFile();
    return false;
}

void FileReplacement::closeFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace files
