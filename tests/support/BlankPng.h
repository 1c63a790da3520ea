#pragma once

// Writes a black 8-bit RGB PNG of any size a row at a time, so that a picture far larger than
// memory costs a row of memory to write. Returns false when the file can't be written. zlib's
// level 1 writes fast, 9 writes small.

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace blank_png_detail {

inline bool writeRows(std::FILE* file, png_uint_32 width, png_uint_32 height, int level) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(width) * 3, 0);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace blank_png_detail

inline bool writeBlankPng(const std::string& path, png_uint_32 width, png_uint_32 height,
                          int compressionLevel = 9) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = blank_png_detail::writeRows(file, width, height, compressionLevel);
    return std::fclose(file) == 0 && written;
}
