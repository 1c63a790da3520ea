/*
 * Builds the table of tile kinds once: "empty" first, then each shape in turn with every one of
 * its rotations. Each kind gets its name in upper case as a keyword and its position in the table
 * as its value, so tileTypes()[v].value == v.
 */
#include "tile_types.h"

#include <cctype>

namespace asset_gen {

const std::vector<TileType>& tileTypes() {
    static const std::vector<TileType> all = [] {
        std::vector<std::string> names = {kEmptyTileName};
        for (int shape = 0; shape < kShapes; ++shape) {
            for (int rotation = 0; rotation < kRotations; ++rotation) {
                names.push_back(tileName(static_cast<Shape>(shape), rotation));
            }
        }
        std::vector<TileType> types;
        for (const std::string& name : names) {
            std::string keyword = name;
            for (char& c : keyword) {
                // The cast to unsigned char keeps std::toupper defined for chars that are
                // negative.
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            // The value is the size before the push, so "empty" is 0 and shape s at rotation r is
            // 1 + s * kRotations + r.
            types.push_back({name, keyword, static_cast<int>(types.size())});
        }
        return types;
    }();
    return all;
}

std::string tileFilePath(const std::string& name) {
    return "tiles/" + name + ".til";
}

std::string tileSheetPath(const std::string& name) {
    return "images/tiles/" + name + ".png";
}

}  // namespace asset_gen
