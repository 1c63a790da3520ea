// Writes a canvas as an 8-bit RGB PNG file, or RGBA opaque throughout. The same canvas always
// gives the same bytes: fixed compression settings and no time, gamma or text chunks.
#pragma once

#include <string>

#include "canvas.h"

namespace asset_gen {

// Returns true on success; on failure returns false and puts a message into `error`. With
// `withAlpha` every pixel gets an alpha of 255: the same picture, four bytes a pixel once loaded.
bool writePng(const std::string& path, const Canvas& canvas, bool withAlpha, std::string& error);

}  // namespace asset_gen
