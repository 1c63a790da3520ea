#include "readers/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "world/DataFolder.h"

ContentFile::ContentFile(const std::string& fileName) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    const int fd = ::open(data_folder::path(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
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
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, room);
        if (got >= 0) {
            return static_cast<size_t>(got);
        }
        if (errno != EINTR) {
            return 0;
        }
    }
}
