#pragma once

#include <cstddef>
#include <string>

// A content file opened for reading, from wherever the game's data lies (a data/... name opens
// in the installed data when the game runs on it). Only a regular file opens: a FIFO, a device or a
// directory under a content file's name is refused at once, without waiting for a writer or reading
// an endless stream. Closed when it goes.
class ContentFile {
public:
    explicit ContentFile(const std::string& fileName);
    ~ContentFile();
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Reads up to `room` bytes into `buffer`: the number read, 0 at the end of the file. A read
    // that fails counts as the end.
    size_t read(char* buffer, size_t room);

private:
    int fd_ = -1;
};
