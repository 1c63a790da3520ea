/*
 * Writes a canvas to a PNG file through libpng. writePng builds one pointer per row, either into
 * the canvas's RGB bytes or into an opaque RGBA copy of them. It then opens the file and hands
 * both to writeRows, which sets up libpng and writes the header, the rows and the end. Failures
 * come back as text in `error`, naming the path.
 */
#include "png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace asset_gen {

namespace {

// Writes into an already opened file. Kept apart from the file handling so that setjmp guards
// nothing that needs destroying.
bool writeRows(std::FILE* file, const Canvas& canvas, bool withAlpha, png_bytep* rows,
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
    // libpng jumps back here with a nonzero result on any error in the calls below. Both
    // structures are freed, and the file is left for writePng to close.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed while writing";
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()),
                 static_cast<png_uint_32>(canvas.height()), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, const Canvas& canvas, bool withAlpha, std::string& error) {
    if (canvas.width() == 0 || canvas.height() == 0) {
        error = "cannot write an empty picture to " + path;
        return false;
    }
    const std::vector<std::uint8_t>& rgb = canvas.bytes();
    std::vector<std::uint8_t> rgba;
    if (withAlpha) {
        // Four bytes for every three: a 2 by 2 canvas has 12 RGB bytes and gets 16.
        rgba.reserve(rgb.size() / 3 * 4);
        for (std::size_t i = 0; i < rgb.size(); i += 3) {
            rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 0xFF});
        }
    }
    const std::size_t pixelBytes = withAlpha ? 4 : 3;
    std::vector<png_bytep> rows(static_cast<std::size_t>(canvas.height()));
    // libpng only reads through these pointers while writing.
    auto* base = const_cast<png_bytep>(withAlpha ? rgba.data() : rgb.data());
    for (int y = 0; y < canvas.height(); ++y) {
        // Row y starts y * width * pixelBytes into the buffer: with alpha at width 10, row 3
        // starts at byte 120.
        rows[static_cast<std::size_t>(y)] =
            base + static_cast<std::size_t>(y) * canvas.width() * pixelBytes;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    bool written = writeRows(file, canvas, withAlpha, rows.data(), error);
    // The file is closed even after a failed write. A failed close replaces the message only when
    // writing went well, so the first error is the one reported.
    if (std::fclose(file) != 0 && written) {
        error = "cannot finish writing " + path;
        written = false;
    }
    if (!written && error.find(path) == std::string::npos) {
        error += " (" + path + ")";
    }
    return written;
}

}  // namespace asset_gen
