#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

// Where the game's pictures lie: data/images/<folder><name>.png, the folder one of these.
constexpr char kPictureDirectory[] = "data/images/";
constexpr char kPictureExtension[] = ".png";
constexpr char kTilePictures[] = "tiles/";
constexpr char kSpritePictures[] = "sprites/";
constexpr char kEntityPictures[] = "entities/";
constexpr char kFontPictures[] = "fonts/";

// The file of the picture <name> in the folder.
inline std::string pictureFileName(const char* folder, const std::string& name) {
    return kPictureDirectory + (folder + name) + kPictureExtension;
}

// The largest picture that is decoded: a thousand times the game's largest (the 768 by 512
// welcome picture), and far beyond a 128 by 64 tile strip.
constexpr uint32_t kMaxPictureSide = 8192;           // pixels a side
constexpr uint32_t kMaxPicturePixels = 4096 * 4096;  // pixels in all

// Loads a PNG picture from wherever the game's data lies (see world/DataFolder.h), after looking
// at its header: a file that is no regular file (a FIFO, a
// device, a directory), no PNG picture, or a picture larger than the limits above is refused
// before anything is decoded. Returns null on failure, with the reason as SDL's error text
// ("data/images/tiles/square_0.png is 16000 by 16000 pixels, more than 8192 a side"); a file
// that can't be opened at all gives SDL_image's own error.
SDL_Surface* loadPicture(const char* fileName);

// A picture as plain pixels: rows from the top, three bytes (red, green, blue) a pixel.
struct RgbPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;
};

// Loads a picture as loadPicture does, which needs no window, and decodes it to plain pixels.
// Returns false and says why in `why` when it doesn't load.
bool loadRgbPicture(const char* fileName, RgbPicture& picture, std::string& why);
