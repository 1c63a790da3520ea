/*
 * Opens a content file by its descriptor, uses fstat to refuse anything but a regular file before
 * keeping the descriptor, and reads it in chunks; readUpTo gathers those chunks into a string up
 * to a byte bound. The constructor leaves either an open descriptor or a reason in failure_, and
 * read and readUpTo treat a file that never opened as empty.
 */
#include "readers/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "world/DataFolder.h"

ContentFile::ContentFile(const std::string& fileName) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    const int fd = ::open(data_folder::path(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure_ = std::strerror(errno);
        return;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        failure_ = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        failure_ = "a directory, not a file";
    } else if (!S_ISREG(status.st_mode)) {
        failure_ = "not a regular file";
    }
    // Each of the three refusals closes the descriptor, so a refused file holds none and isOpen()
    // stays false.
    if (!failure_.empty()) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

ContentFile::~ContentFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

size_t ContentFile::read(char* buffer, size_t room) {
    if (fd_ < 0) {
        return 0;
    }
    // A read interrupted by a signal (EINTR) is tried again; any other error ends the reading as
    // if at the end of the file.
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, room);
        if (got >= 0) {
            return static_cast<size_t>(got);
        }
        if (errno != EINTR) {
            failure_ = std::strerror(errno);
            return 0;
        }
    }
}

bool readUpTo(ContentFile& file, size_t maxBytes, std::string& contents) {
    contents.clear();
    if (!file.isOpen()) {
        return false;
    }
    char chunk[4096];
    // Each read asks for no more than what is left of maxBytes, so contents never grows past it:
    // maxBytes 5000 reads 4096 bytes, then at most 904.
    while (contents.size() < maxBytes) {
        const size_t got = file.read(chunk, std::min(sizeof chunk, maxBytes - contents.size()));
        if (got == 0) {
            break;
        }
        contents.append(chunk, got);
    }
    // Stopping at the end of the file gives true; stopping on a failed read gives false, with the
    // reason read left in failure().
    return file.failure().empty();
}
