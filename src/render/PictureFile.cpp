/*
 * Loads the game's PNG pictures after checking their header, and converts them to plain RGB bytes.
 * checkHeader opens the file itself, reads its first 24 bytes, and rejects non-regular files,
 * non-PNG data and oversized pictures. Only then does loadPicture pass the file to SDL_image, and
 * it rewrites SDL's error so that it names the data/... file. loadRgbPicture builds on loadPicture
 * and reads each pixel through pixelAt, whatever its byte width.
 */
#include "render/PictureFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "world/DataFolder.h"

namespace {

// A PNG file starts with its signature and then its header chunk, whose first two fields are
// the width and the height, four bytes each, most significant first.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// 8 signature bytes, a 4-byte chunk length, the chunk type IHDR at offset 12, then the width at 16
// and the height at 20.
constexpr size_t kPngHeaderBytes = 24;

uint32_t bigEndian(const unsigned char* bytes) {
    // Example: the bytes 00 00 03 00 give 768.
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

// Unopened is not a refusal: loadPicture still calls IMG_Load, so SDL_image reports the open
// failure in its own words.
enum class Header { Unopened, Fine, Refused };

// Reads the first bytes of the file `opened` without blocking on a FIFO; sets SDL's error text,
// which names it `fileName`, when the file is refused.
Header checkHeader(const char* opened, const char* fileName) {
    // O_NONBLOCK stops open from waiting for a writer when the name is a FIFO. The file's type is
    // checked with fstat before anything is read.
    const int fd = ::open(opened, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Header::Unopened;
    }
    struct stat status;
    unsigned char header[kPngHeaderBytes] = {};
    size_t got = 0;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    while (regular && got < kPngHeaderBytes) {
        const ssize_t n = ::read(fd, header + got, kPngHeaderBytes - got);
        // End of file or a read error ends the loop; a short header is refused below.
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
    // Sides within the limit can still give too many pixels: 8192 by 4096 is 33554432, above 4096
    // times 4096 (16777216).
    if (uint64_t{width} * height > kMaxPicturePixels) {
        SDL_SetError("%s is %u by %u pixels, more than %u in all", fileName, width, height,
                     kMaxPicturePixels);
        return Header::Refused;
    }
    return Header::Fine;
}

}  // namespace

SDL_Surface* loadPicture(const char* fileName) {
    const std::string opened = data_folder::path(fileName);
    if (checkHeader(opened.c_str(), fileName) == Header::Refused) {
        return nullptr;
    }
    SDL_Surface* picture = IMG_Load(opened.c_str());
    if (picture == nullptr && opened != fileName) {
        // SDL_image names the file it was given; the game's messages name the data/... file.
        std::string why = SDL_GetError();
        const size_t named = std::strlen(fileName);
        // Each copy of the opened path is replaced by fileName, and the search resumes after the
        // inserted name.
        for (size_t at = why.find(opened); at != std::string::npos;
             at = why.find(opened, at + named)) {
            why.replace(at, opened.size(), fileName);
        }
        SDL_SetError("%s", why.c_str());
    }
    return picture;
}

namespace {

Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const int bytes = surface->format->BytesPerPixel;
    const uint8_t* p = row + x * bytes;
    // 1-byte pixels are palette indexes, and 2- and 4-byte pixels are read whole. A 3-byte pixel
    // has no native integer type, so its bytes are combined in the host's byte order.
    switch (bytes) {
        case 1:
            return *p;
        case 2: {
            Uint16 v = 0;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case 3:
            return SDL_BYTEORDER == SDL_BIG_ENDIAN
                       ? (Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2])
                       : (p[0] | Uint32{p[1]} << 8 | Uint32{p[2]} << 16);
        default: {
            Uint32 v = 0;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
    }
}

}  // namespace

bool loadRgbPicture(const char* fileName, RgbPicture& picture, std::string& why) {
    // The picture is reset first, so a failure leaves it empty.
    picture = RgbPicture();
    SDL_Surface* surface = loadPicture(fileName);
    if (surface == nullptr) {
        why = SDL_GetError();
        return false;
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    picture.width = surface->w;
    picture.height = surface->h;
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            // Row-major, three bytes a pixel: in a picture 4 wide, pixel (1, 2) starts at (2 * 4 +
            // 1) * 3 = 27.
            uint8_t* p = picture.rgb.data() + (static_cast<size_t>(y) * picture.width + x) * 3;
            SDL_GetRGB(pixelAt(surface, x, y), surface->format, &p[0], &p[1], &p[2]);
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return true;
}
