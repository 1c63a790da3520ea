// Replacing a file safely, as the level writer and the file of bests do: the new text goes into
// a temporary file beside the old one (the same folder, so the rename stays on one disk), is
// flushed to the disk, and the temporary file is renamed over the old one, so the file holds
// the old text or the new, never a part of either. Whatever fails, the file stays as it was and
// no temporary file is left behind.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace files {

// The calls that put bytes on the disk, answering as the system calls do (-1 and errno on
// failure). Tests put failing ones in their place.
struct DiskCalls {
    std::function<ssize_t(int fd, const void* data, size_t size)> write = ::write;
    std::function<int(int fd)> sync = ::fsync;
    std::function<int(const char* from, const char* to)> rename = ::rename;
};

// One replacement of a file, in two steps with room between them: fill() writes the new text
// beside the file and puts it on the disk, putInPlace() renames it over the file. Until it is in
// place, the temporary file is removed when the replacement ends.
class FileReplacement {
public:
    // The step that failed.
    enum class Step {
        None,
        Create,      // the temporary file could not be made beside the file
        Write,       // its permissions, its text or its flush to the disk failed
        PutInPlace,  // the rename over the file failed
    };

    // Makes the temporary file beside `fileName`: <fileName>.XXXXXX, readable by its owner alone.
    explicit FileReplacement(std::string fileName, DiskCalls calls = {});
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes all of `text` into the temporary file, with the permissions `mode`, and flushes it
    // to the disk. False when that failed or an earlier step had.
    bool fill(std::string_view text, mode_t mode = 0600);

    // Renames the filled temporary file over the file, and puts the folder's entry on the disk
    // as well (nothing is lost when that last flush fails: the file is in place either way).
    // False when the rename failed or an earlier step had.
    bool putInPlace();

    Step failedStep() const { return failed_; }
    // The errno value of the failure; 0 when nothing failed.
    int error() const { return error_; }
    // The temporary file's name (gone again once the replacement has ended).
    const std::string& temporary() const { return temporary_; }

private:
    bool fail(Step step, int error);
    void closeFile();

    std::string fileName_;
    std::string temporary_;
    DiskCalls calls_;
    int fd_ = -1;
    bool created_ = false;
    bool filled_ = false;
    bool inPlace_ = false;
    Step failed_ = Step::None;
    int error_ = 0;
};

}  // namespace files
