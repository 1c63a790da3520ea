// Writes 8-bit RGB PNG files, or RGBA opaque throughout or with the alpha given. The same pixels
// always give the same bytes: fixed compression settings and no time, gamma or text chunks. The
// asset generator writes the game's pictures with it, and the level checker its maps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace png_writer {

// `rgb` holds the pixels row by row from the top, three bytes (red, green, blue) each, so
// width x height x 3 bytes in all. With `withAlpha` every pixel gets an alpha of 255: the same
// picture, four bytes a pixel once loaded. Returns true on success; on failure returns false
// and puts a message naming the file into `error`.
bool writeRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& error, bool withAlpha = false);

// The same for pixels with their own alpha: `rgba` holds four bytes (red, green, blue, alpha)
// a pixel, width x height x 4 bytes in all.
bool writeRgba(const std::string& path, int width, int height,
               const std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace png_writer
