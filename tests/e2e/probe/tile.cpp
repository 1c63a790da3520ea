#include "Probe.h"

namespace probe {

// The square of a cell's size at (left, top), wholly inside the window, against each frame of
// the named tile over the background, or the bare background for "empty". Of the editor's
// marks its text and the outlines are left out, not the top-left cell: the brush is shown
// there. At least half of the square must be looked at.
int tile(const char* shotFile, int left, int top, const std::string& name, int pointerX,
         int pointerY) {
    TileType type = EMPTY;
    if (!tileTypeFromName(name, type)) {
        std::fprintf(stderr, "no tile type is named %s\n", name.c_str());
        return 2;
    }
    Picture shot;
    Picture paper;
    if (!loadShot(shotFile, shot) || !loadPicture("data/images/sprites/paper.png", paper)) {
        return 1;
    }
    Sheet sheet;
    if (type == EMPTY) {
        // Nothing opaque: every pixel must show the background.
        sheet.picture.w = kTile;
        sheet.picture.h = kTile;
        sheet.picture.pixels.assign(static_cast<size_t>(kTile) * kTile, kTransparent);
        sheet.frames.push_back(Rect{0, 0, kTile, kTile});
    } else {
        quietReaders();
        TileReader tiles;
        if (!loadTileSheet(tiles, name, sheet)) {
            return 1;
        }
    }
    std::vector<Area> marks = editorMarks(pointerX, pointerY, false);
    const std::vector<Area> viewMarks = editViewMarks();
    marks.insert(marks.end(), viewMarks.begin(), viewMarks.end());
    Comparison closest;
    size_t closestFrame = 0;
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const Comparison c = compareFrame(shot, sheet.picture, sheet.frames[i], left, top, marks,
                                          paper, true, false);
        if (c.wrong == 0 && 2 * c.looked >= static_cast<long>(kTile) * kTile) {
            return 0;
        }
        if (i == 0 || c.wrong < closest.wrong) {
            closest = c;
            closestFrame = i;
        }
    }
    if (closest.wrong == 0) {
        std::fprintf(stderr, "only %ld pixels of the square at %d, %d can be looked at\n",
                     closest.looked, left, top);
        return 1;
    }
    std::fprintf(stderr,
                 "the square at %d, %d does not show %s: %ld of %ld pixels differ from its frame "
                 "%zu, the closest, first at %d, %d\n",
                 left, top, type == EMPTY ? "the bare background" : name.c_str(), closest.wrong,
                 closest.looked, closestFrame, closest.firstX, closest.firstY);
    return 1;
}

}  // namespace probe
