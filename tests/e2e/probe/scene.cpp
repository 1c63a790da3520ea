#include "Probe.h"

namespace probe {

int scene(const char* shotFile, int pointerX, int pointerY) {
    Picture shot;
    Picture paper;
    if (!loadShot(shotFile, shot) || !loadPicture("data/images/sprites/paper.png", paper)) {
        return 1;
    }

    // The level as its file names it, and one sheet per tile type that it uses. The game plays
    // level_0 unless told otherwise; SCREEN_PROBE_LEVEL names the level it was told to play.
    const char* levelName = std::getenv("SCREEN_PROBE_LEVEL");
    const std::string levelPath =
        std::string("data/levels/") + (levelName != nullptr ? levelName : "level_0") + ".lvl";
    std::ifstream levelFile(levelPath);
    std::vector<std::string> names;
    for (std::string word; names.size() < kRows * kColumns && levelFile >> word;) {
        names.push_back(word);
    }
    if (names.size() != kRows * kColumns) {
        std::fprintf(stderr, "%s does not name %d cells\n", levelPath.c_str(), kRows * kColumns);
        return 1;
    }
    quietReaders();
    TileReader tiles;
    std::vector<std::unique_ptr<Sheet>> sheets(names.size());
    std::vector<bool> empty(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        empty[i] = tiles.getTile(names[i]).type == EMPTY;
        if (empty[i]) {
            continue;
        }
        sheets[i] = std::make_unique<Sheet>();
        if (!loadTileSheet(tiles, names[i], *sheets[i])) {
            return 1;
        }
    }

    // The robot: every frame of its last block (the body) is a candidate, at any height where
    // the window's edges let it be, wholly inside. It flies at x 128; only a crash moves it
    // sideways, pushed out of the rock by less than a cell, so x 128 is tried first and then
    // the places ever further from it. What is written over it is left out, but at least half
    // of the frame's opaque pixels must be seen, so that text alone cannot pass for the robot.
    // The edit view's grid and column numbers are left out only where the robot isn't found
    // without leaving them out: in a round's frame the robot under their places is seen whole.
    EntityReader entities;
    const Entity robot = entities.getEntity("robot");
    Picture robotSheet;
    if (robot.blocks.empty() || robot.blocks.back().animations.empty() ||
        !loadPicture("data/images/entities/robot.png", robotSheet)) {
        std::fprintf(stderr, "the robot cannot be read\n");
        return 1;
    }
    const Block& body = robot.blocks.back();
    std::vector<Area> covered{kUpperMessage, kLowerMessage};
    const std::vector<Area> marks = editorMarks(pointerX, pointerY, true);
    covered.insert(covered.end(), marks.begin(), marks.end());
    std::vector<Area> coveredInView = covered;
    const std::vector<Area> viewMarks = editViewMarks();
    coveredInView.insert(coveredInView.end(), viewMarks.begin(), viewMarks.end());
    const auto robotAt = [&](int x, int y, const std::vector<Area>& leftOut) {
        for (const Rect& frame : body.animations[0].frames) {
            const int left = x + body.xOff;
            const int top = y + body.yOff;
            if (left < 0 || top < 0 || left + frame.w > kWidth || top + frame.h > kHeight) {
                continue;
            }
            const Comparison c =
                compareFrame(shot, robotSheet, frame, left, top, leftOut, paper, false, true);
            if (c.wrong == 0 && 2 * c.looked >= opaquePixels(robotSheet, frame)) {
                return true;
            }
        }
        return false;
    };
    int robotX = -1;
    int robotY = -1;
    for (const std::vector<Area>* leftOut : {&covered, &coveredInView}) {
        for (int shift = 0; shift < kTile && robotY < 0; ++shift) {
            for (const int x : {kRobotX - shift, kRobotX + shift}) {
                for (int y = 0; y <= kHeight - robot.box.h && robotY < 0; ++y) {
                    if (robotAt(x, y, *leftOut)) {
                        robotX = x;
                        robotY = y;
                    }
                }
            }
        }
    }
    covered = coveredInView;
    if (robotY < 0) {
        std::fprintf(stderr, "the robot is not drawn within a cell of x %d\n", kRobotX);
        return 1;
    }
    int robotLeft = robotX;
    int robotRight = robotX + robot.box.w;
    for (const Block& b : robot.blocks) {
        robotLeft = std::min(robotLeft, robotX + b.xOff);
        robotRight = std::max(robotRight, robotX + b.xOff + b.dst.w);
    }

    // The level: some column k at the left edge, scrolled s pixels, with every cell showing its
    // tile (in one of its frames) over the background, or the background where it is empty.
    // The robot's band of columns, the message lines and the editor's marks are left out. When
    // a round begins part way into a tile, the level lets go of its leftmost column while a
    // strip of it is still on screen: that strip may show the bare background instead, the
    // whole column at once.
    std::vector<Area> skipped = covered;
    skipped.push_back(Area{robotLeft, 0, robotRight, kHeight});
    const auto bare = [&](int left, int top) {
        return frameMatches(shot, paper, Rect{left, top, kTile, kTile}, left, top, skipped, paper,
                            false);
    };
    const auto columnBare = [&](int left) {
        for (int row = 0; row < kRows; ++row) {
            if (!bare(left, row * kTile)) {
                return false;
            }
        }
        return true;
    };
    // The number of the column's tiles seen, or -1 when some cell does not show what it holds.
    const auto columnShows = [&](int column, int left) {
        int seen = 0;
        for (int row = 0; row < kRows; ++row) {
            const size_t cell = static_cast<size_t>(row) * kColumns + column;
            const int top = row * kTile;
            if (empty[cell]) {
                if (!bare(left, top)) {
                    return -1;
                }
                continue;
            }
            const Sheet& sheet = *sheets[cell];
            if (std::none_of(sheet.frames.begin(), sheet.frames.end(), [&](const Rect& frame) {
                    return frameMatches(shot, sheet.picture, frame, left, top, skipped, paper,
                                        true);
                })) {
                return -1;
            }
            seen += 1;
        }
        return seen;
    };
    for (int k = 0; k < kColumns; ++k) {
        for (int s = 0; s < kTile; ++s) {
            bool all = true;
            bool leftmostGone = false;
            int tilesSeen = 0;
            for (int c = 0; c <= kWidth / kTile && all; ++c) {
                const int left = c * kTile - s;
                const int seen = columnShows((k + c) % kColumns, left);
                if (seen >= 0) {
                    tilesSeen += seen;
                } else if (c == 0 && s > 0 && columnBare(left)) {
                    leftmostGone = true;
                } else {
                    all = false;
                }
            }
            if (all) {
                std::fprintf(stderr,
                             "level column %d at the left edge, scrolled %d pixels%s, %d "
                             "tiles on screen; robot at x %d, y %d\n",
                             k, s, leftmostGone ? " (that column already gone)" : "", tilesSeen,
                             robotX, robotY);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "the screen does not show the level at any scroll position\n");
    return 1;
}

}  // namespace probe
