#include <sstream>

#include "Probe.h"
#include "canvas/Colours.h"
#include "editor/MapLayout.h"

namespace probe {

namespace {

uint32_t rgbOf(Colour colour) {
    return (uint32_t{colour.red} << 16) | (uint32_t{colour.green} << 8) | colour.blue;
}

}  // namespace

// The studio's map at the bottom of the shot against the level file: each square_0 cell's
// share of the map shows the map's rock, each empty cell's none of it (other tiles are not
// looked at), and the edit view's first column has the frame's white at its left.
int map(const char* shotFile, const char* levelFile, int viewColumn) {
    Picture shot;
    if (!loadShot(shotFile, shot)) {
        return 1;
    }
    std::ifstream in(levelFile);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", levelFile);
        return 2;
    }
    std::vector<std::string> names;
    for (std::string name; in >> name;) {
        names.push_back(name);
    }
    if (names.size() != static_cast<size_t>(kRows) * kColumns) {
        std::fprintf(stderr, "%s holds %zu names, not %d\n", levelFile, names.size(),
                     kRows * kColumns);
        return 2;
    }
    const Rect picture = editor::mapPicture(kRows, kColumns);
    const uint32_t rock = rgbOf(colours::kMapRock);
    const int inset[2] = {3, editor::kMapCell - 4};
    int checked = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::string& name = names[static_cast<size_t>(row * kColumns + column)];
            if (name != "square_0" && name != "empty") {
                continue;
            }
            int rockPixels = 0;
            for (const int dy : inset) {
                for (const int dx : inset) {
                    const int x = picture.x + column * editor::kMapCell + dx;
                    const int y = picture.y + row * editor::kMapCell + dy;
                    rockPixels += shot.inside(x, y) && shot.at(x, y) == rock ? 1 : 0;
                }
            }
            const bool right = name == "square_0" ? rockPixels >= 2 : rockPixels == 0;
            if (!right) {
                std::fprintf(stderr,
                             "the map's cell of row %d, column %d shows %d of 4 rock "
                             "pixels for %s\n",
                             row, column, rockPixels, name.c_str());
                return 1;
            }
            ++checked;
        }
    }
    const int frameX = picture.x + viewColumn * editor::kMapCell - 1;
    const int frameY = picture.y + picture.h / 2;
    if (!shot.inside(frameX, frameY) || shot.at(frameX, frameY) != rgbOf(colours::kPointedSwatch)) {
        std::fprintf(stderr, "no frame of the view at column %d of the map\n", viewColumn);
        return 1;
    }
    std::printf("the map shows %d cells as the level has them, the view framed at column %d\n",
                checked, viewColumn);
    return 0;
}

}  // namespace probe
