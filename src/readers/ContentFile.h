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
    // that fails counts as the end, and leaves its reason in failure().
    size_t read(char* buffer, size_t room);

    // Why the file didn't open, or why a read failed ("No such file or directory", "a directory,
    // not a file", "not a regular file", ...); empty while all is well.
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    std::string failure_;
};

// Reads the rest of the file, at most `maxBytes` of it, into `contents`: every reader and the
// level writer's copy of the previous version read their files through here. Returns false
// when the file isn't open or a read fails (the reason is in the file's failure()). Whoever
// needs to know whether the file holds more asks for a byte more than it keeps.
bool readUpTo(ContentFile& file, size_t maxBytes, std::string& contents);
