#include "render/PictureFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// A PNG file starts with its signature and then its header chunk, whose first two fields are
// the width and the height, four bytes each, most significant first.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kPngHeaderBytes = 24;

uint32_t bigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

enum class Header { Unopened, Fine, Refused };

// Reads the first bytes of the file without blocking on a FIFO; sets SDL's error text when the
// file is refused.
Header checkHeader(const char* fileName) {
    const int fd = ::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Header::Unopened;
    }
    struct stat status;
    unsigned char header[kPngHeaderBytes] = {};
    size_t got = 0;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    while (regular && got < kPngHeaderBytes) {
        const ssize_t n = ::read(fd, header + got, kPngHeaderBytes - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);

    if (!regular) {
        SDL_SetError("%s is not a regular file", fileName);
        return Header::Refused;
    }
    if (got < kPngHeaderBytes || std::memcmp(header, kPngSignature, sizeof kPngSignature) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0) {
        SDL_SetError("%s is not a PNG picture", fileName);
        return Header::Refused;
    }
    const uint32_t width = bigEndian(header + 16);
    const uint32_t height = bigEndian(header + 20);
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        SDL_SetError("%s is %u by %u pixels, more than %u a side", fileName, width, height,
                     kMaxPictureSide);
        return Header::Refused;
    }
    if (uint64_t{width} * height > kMaxPicturePixels) {
        SDL_SetError("%s is %u by %u pixels, more than %u in all", fileName, width, height,
                     kMaxPicturePixels);
        return Header::Refused;
    }
    return Header::Fine;
}

}  // namespace

SDL_Surface* loadPicture(const char* fileName) {
    if (checkHeader(fileName) == Header::Refused) {
        return nullptr;
    }
    return IMG_Load(fileName);
}
