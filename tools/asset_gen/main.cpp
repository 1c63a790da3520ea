// asset_gen <root>: draws every picture of the game and writes it as a PNG below <root>
// (normally the game's data directory), then writes the text files that describe the robot,
// the tiles and the levels, and the sound effects, creating directories as needed. The text files
// and the sounds are all made before anything is written, so a failure while making one, such as
// a level that fails its checks, leaves the tree untouched.
//
// asset_gen --icons <root>: draws the game's icon for the desktop's menus, in every size of the
// hicolor theme, below <root> (normally dist/icons, which is installed as share/icons).
//
// asset_gen --docs <root>: draws the guides' pictures below <root> (normally docs): the chart
// of every tile with its name and its edges, tiles.png.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "pictures.h"
#include "png/PngWriter.h"
#include "sounds.h"
#include "text_files.h"

namespace {

bool makeParent(const std::filesystem::path& target) {
    std::error_code failure;
    std::filesystem::create_directories(target.parent_path(), failure);
    if (failure) {
        std::fprintf(stderr, "asset_gen: cannot create %s: %s\n", target.parent_path().c_str(),
                     failure.message().c_str());
        return false;
    }
    return true;
}

bool writeFile(const std::filesystem::path& target, const std::string& contents) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    if (!out) {
        std::fprintf(stderr, "asset_gen: cannot write %s\n", target.c_str());
        return false;
    }
    return true;
}

int writeDesktopIcons(const std::filesystem::path& root) {
    for (const asset_gen::DesktopIcon& icon : asset_gen::desktopIcons()) {
        const std::filesystem::path target = root / icon.path;
        if (!makeParent(target)) {
            return 1;
        }
        std::string error;
        const asset_gen::RgbaPicture picture = asset_gen::drawDesktopIcon(icon.size);
        if (!png_writer::writeRgba(target.string(), picture.width, picture.height, picture.rgba,
                                   error)) {
            std::fprintf(stderr, "asset_gen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

int writeGuidePictures(const std::filesystem::path& root) {
    const std::filesystem::path target = root / "tiles.png";
    if (!makeParent(target)) {
        return 1;
    }
    std::string error;
    const asset_gen::Canvas chart = asset_gen::drawTileChart();
    if (!png_writer::writeRgb(target.string(), chart.width(), chart.height(), chart.bytes(),
                              error)) {
        std::fprintf(stderr, "asset_gen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        return writeDesktopIcons(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "--docs") {
        return writeGuidePictures(argv[2]);
    }
    if (argc != 2 || std::string(argv[1]) == "--icons" || std::string(argv[1]) == "--docs") {
        std::fprintf(stderr,
                     "usage: %s <content root> | --icons <icon root> | --docs <guide root>\n",
                     argc > 0 ? argv[0] : "asset_gen");
        return 2;
    }
    const std::filesystem::path root(argv[1]);

    std::vector<std::pair<std::filesystem::path, std::string>> files;
    try {
        for (const asset_gen::TextFile& file : asset_gen::textFiles()) {
            files.emplace_back(root / file.path, file.write());
        }
        for (const asset_gen::SoundFile& sound : asset_gen::sounds()) {
            files.emplace_back(root / sound.path, asset_gen::wavFile(sound.make()));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "asset_gen: %s\n", failure.what());
        return 1;
    }

    for (const asset_gen::Picture& picture : asset_gen::pictures()) {
        const std::filesystem::path target = root / picture.path;
        if (!makeParent(target)) {
            return 1;
        }
        std::string error;
        const asset_gen::Canvas canvas = picture.draw();
        if (!png_writer::writeRgb(target.string(), canvas.width(), canvas.height(), canvas.bytes(),
                                  error, picture.withAlpha)) {
            std::fprintf(stderr, "asset_gen: %s\n", error.c_str());
            return 1;
        }
    }
    for (const auto& [target, contents] : files) {
        if (!makeParent(target) || !writeFile(target, contents)) {
            return 1;
        }
    }
    return 0;
}
