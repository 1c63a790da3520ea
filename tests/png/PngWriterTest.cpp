// The PNG writer: the pixels come back as they were given, the same pixels always give the same
// bytes, and what can't be written is refused with the file's name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PngFile.h"
#include "TestDirs.h"
#include "png/PngWriter.h"

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PngWriter, WritesThePixelsRowByRowAsPlainRgb) {
    TempDir dir;
    const std::string path = (dir.path() / "three_by_two.png").string();
    // Every pixel different, so a row or a channel out of place shows.
    const std::vector<std::uint8_t> rgb = {255, 0, 0, 0,   255, 0,   0,   0, 255,
                                           1,   2, 3, 250, 251, 252, 255, 0, 255};
    std::string error;
    ASSERT_TRUE(png_writer::writeRgb(path, 3, 2, rgb, error)) << error;
    const PngPicture picture = readPng(path);
    ASSERT_TRUE(picture.loaded);
    EXPECT_TRUE(picture.plainRgb);
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.bytes, rgb);

    const std::string again = (dir.path() / "again.png").string();
    ASSERT_TRUE(png_writer::writeRgb(again, 3, 2, rgb, error)) << error;
    EXPECT_EQ(bytesOf(again), bytesOf(path));

    // With alpha: the same pixels, every one of them opaque.
    const std::string withAlpha = (dir.path() / "with_alpha.png").string();
    ASSERT_TRUE(png_writer::writeRgb(withAlpha, 3, 2, rgb, error, true)) << error;
    const PngPicture rgba = readPng(withAlpha);
    ASSERT_TRUE(rgba.loaded);
    EXPECT_FALSE(rgba.plainRgb);
    EXPECT_TRUE(rgba.opaqueRgba);
    EXPECT_EQ(rgba.bytes, rgb);
}

TEST(PngWriter, WritesPixelsWithTheirOwnAlpha) {
    TempDir dir;
    const std::string path = (dir.path() / "two_by_two.png").string();
    // Clear, half and fully opaque pixels, each of another colour.
    const std::vector<std::uint8_t> rgba = {255, 0, 0,   0,   0, 255, 0, 128,
                                            0,   0, 255, 255, 9, 8,   7, 1};
    std::string error;
    ASSERT_TRUE(png_writer::writeRgba(path, 2, 2, rgba, error)) << error;
    const PngPicture picture = readPng(path);
    ASSERT_TRUE(picture.loaded);
    EXPECT_FALSE(picture.opaqueRgba);
    EXPECT_EQ(picture.alpha, (std::vector<std::uint8_t>{0, 128, 255, 1}));
    // Colours are stored as given, even where they are clear.
    EXPECT_EQ(picture.bytes, (std::vector<std::uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 8, 7}));

    EXPECT_FALSE(png_writer::writeRgba(path, 2, 2, std::vector<std::uint8_t>(12, 0), error))
        << "three bytes a pixel are too few";
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(PngWriter, RefusesWhatCantBeWrittenAndSaysWhichFile) {
    TempDir dir;
    const std::string fine = (dir.path() / "p.png").string();
    const std::vector<std::uint8_t> twoPixels(2 * 3, 7);
    const struct {
        const char* what;
        std::string path;
        int width;
        int height;
        std::vector<std::uint8_t> rgb;
    } cases[] = {
        {"no width", fine, 0, 2, {}},
        {"no height", fine, 2, 0, {}},
        {"a pixel short", fine, 2, 1, std::vector<std::uint8_t>(5, 7)},
        {"pixels for another size", fine, 1, 1, twoPixels},
        {"a folder that isn't there", (dir.path() / "no" / "p.png").string(), 2, 1, twoPixels},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(png_writer::writeRgb(c.path, c.width, c.height, c.rgb, error)) << c.what;
        EXPECT_NE(error.find(c.path), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
