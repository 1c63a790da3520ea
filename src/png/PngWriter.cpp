/*
 * Writes PNG files through libpng. writeRgb and writeRgba pass the pixels to writePixels, which
 * checks the size, builds one row pointer per line, opens the file and hands it to writeRows,
 * where libpng runs with setjmp error recovery. writeRgb widens RGB to RGBA with opaque alpha when
 * asked. Each failure returns false with a message that names the file.
 */
#include "png/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace png_writer {

namespace {

// Writes into an already opened file. Kept apart from the file handling so that setjmp guards
// nothing that needs destroying.
bool writeRows(std::FILE* file, int width, int height, bool withAlpha, png_bytep* rows,
               std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        error = "cannot create the PNG writer";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "cannot create the PNG header";
        return false;
    }
    // libpng reports an error by jumping back here, where the structs are destroyed and false is
    // returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed while writing";
        return false;
    }
    png_init_io(png, file);
    // Compression level and filters are set explicitly rather than left to libpng's defaults.
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes the pixels, `channels` bytes each (3 or 4), after checking that they fill the picture.
bool writePixels(const std::string& path, int width, int height,
                 const std::vector<std::uint8_t>& pixels, int channels, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "cannot write an empty picture to " + path;
        return false;
    }
    const std::size_t pixelCount =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // A buffer of the wrong length is refused before the file is opened, so no file is created for
    // it: a 2 x 3 RGB picture needs exactly 18 bytes.
    if (pixels.size() != pixelCount * static_cast<std::size_t>(channels)) {
        error = "the pixels do not fill a " + std::to_string(width) + " x " +
                std::to_string(height) + " picture for " + path;
        return false;
    }
    const std::size_t rowBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // There is one pointer per row into the single pixel buffer: for RGBA 4 pixels wide, the rows
    // start 16 bytes apart.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // libpng only reads through these pointers while writing.
    auto* base = const_cast<png_bytep>(pixels.data());
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] = base + static_cast<std::size_t>(y) * rowBytes;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    bool written = writeRows(file, width, height, channels == 4, rows.data(), error);
    // The file is closed in every case. A close failure replaces the message only when the writing
    // itself succeeded, so an earlier libpng message is kept.
    if (std::fclose(file) != 0 && written) {
        error = "cannot finish writing " + path;
        written = false;
    }
    // Messages from writeRows don't name the file, so its path is appended to them.
    if (!written && error.find(path) == std::string::npos) {
        error += " (" + path + ")";
    }
    return written;
}

}  // namespace

bool writeRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error, bool withAlpha) {
    // The size is checked here as well, so only a fitting buffer is widened; a misfit goes to
    // writePixels as RGB, which refuses it with its size message.
    const bool fills =
        width > 0 && height > 0 &&
        rgb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    if (!withAlpha || !fills) {
        return writePixels(path, width, height, rgb, 3, error);  // pixels that don't fit: refused
    }
    std::vector<std::uint8_t> rgba;
    rgba.reserve(rgb.size() / 3 * 4);
    // Each 3-byte pixel becomes 4 bytes with an alpha of 0xFF: 6 RGB bytes give 8 RGBA bytes.
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 0xFF});
    }
    return writePixels(path, width, height, rgba, 4, error);
}

bool writeRgba(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rgba, std::string& error) {
    return writePixels(path, width, height, rgba, 4, error);
}

}  // namespace png_writer
