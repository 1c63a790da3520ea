/*
 * Reads a PNG with libpng's simplified API into a PngPicture that holds packed 8-bit RGB bytes
 * and, only when the file stored RGBA, a separate alpha byte for each pixel. Pixel compares
 * colours, orders them and gives their brightness for the checks. readPng sets loaded only when
 * both the header read and the pixel read succeed.
 */
#pragma once

// Reads a PNG file back into plain RGB pixels for checking what the generator drew.

#include <png.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Pixel& other) const {
        return r == other.r && g == other.g && b == other.b;
    }
    bool operator!=(const Pixel& other) const { return !(*this == other); }
    // Orders by the colour packed as 0xRRGGBB, so red weighs most: (1,0,0) sorts after
    // (0,255,255).
    bool operator<(const Pixel& other) const {
        return (r << 16 | g << 8 | b) < (other.r << 16 | other.g << 8 | other.b);
    }
    // Perceived brightness, 0 to 255.
    double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "rgb(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}

inline constexpr Pixel kMagenta{255, 0, 255};

struct PngPicture {
    bool loaded = false;
    bool plainRgb = false;    // stored as 8-bit RGB, without alpha or palette
    bool opaqueRgba = false;  // stored as 8-bit RGBA, every pixel's alpha 255
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> alpha;  // one byte a pixel, when stored as RGBA

    // With no alpha stored, every pixel counts as opaque (0xFF).
    std::uint8_t alphaAt(int x, int y) const {
        return alpha.empty() ? 0xFF : alpha[static_cast<std::size_t>(y) * width + x];
    }

    Pixel at(int x, int y) const {
        // Three bytes a pixel with no row padding, since the read passes row stride 0: at width
        // 10, pixel (2,1) starts at byte 36.
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {bytes[i], bytes[i + 1], bytes[i + 2]};
    }
};

inline PngPicture readPng(const std::string& path) {
    PngPicture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // A file that can't be opened or read as a PNG returns with loaded still false.
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return picture;
    }
    picture.plainRgb = image.format == PNG_FORMAT_RGB;
    const bool rgba = image.format == PNG_FORMAT_RGBA;
    // Any other stored format is read as 8-bit RGB; only RGBA keeps its alpha.
    image.format = rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<std::uint8_t> stored(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, stored.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return picture;
    }
    if (rgba) {
        picture.opaqueRgba = true;
        // Splits each four-byte pixel into three RGB bytes and one alpha byte; opaqueRgba stays
        // true only while every alpha is 255.
        for (std::size_t i = 0; i < stored.size(); i += 4) {
            picture.bytes.insert(picture.bytes.end(), {stored[i], stored[i + 1], stored[i + 2]});
            picture.opaqueRgba = picture.opaqueRgba && stored[i + 3] == 0xFF;
            picture.alpha.push_back(stored[i + 3]);
        }
    } else {
        picture.bytes = std::move(stored);
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.loaded = true;
    return picture;
}
