// Writes a black RGB PNG of any size, one row at a time, so that even a picture far larger than
// memory takes a few kilobytes to write: big_picture <file> <width> <height>. The hostile data
// script gives the game such a picture as a tile image.
#include <cstdio>
#include <cstdlib>

#include "BlankPng.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: big_picture <file> <width> <height>\n");
        return 2;
    }
    const long width = std::strtol(argv[2], nullptr, 10);
    const long height = std::strtol(argv[3], nullptr, 10);
    if (width <= 0 || height <= 0 || width > 1000000 || height > 1000000) {
        std::fprintf(stderr, "big_picture: sizes from 1 to 1000000\n");
        return 2;
    }
    if (!writeBlankPng(argv[1], static_cast<png_uint_32>(width),
                       static_cast<png_uint_32>(height))) {
        std::fprintf(stderr, "big_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
