// Looks at the game's window from outside, for the end-to-end tests and the README picture.
//
//   screen_probe capture <window id> <out.png>   the window's pixels as an RGB PNG
//   screen_probe welcome <shot.png>              is it the welcome picture over the background?
//                                                (SCREEN_PROBE_WELCOME names another picture of
//                                                data/images/sprites/, such as the studio's)
//   screen_probe scene <shot.png> [<px> <py>]    is it a game frame: the level, scrolled, and
//                                                the robot at x 128 (or, after a crash, within
//                                                a cell of it)? The two lines where the
//                                                game writes its messages ("Get ready!" and the
//                                                count, "Crashed!", "Press Enter to restart.")
//                                                and the tile editor's marks are not looked at:
//                                                its two lines of text at the top, the brush in
//                                                the top-left cell with that cell's outline, and
//                                                for the pointer at (px, py) (0, 0 when not
//                                                given, where the game starts it) the outline of
//                                                the cell under it and the tile name above it.
//   screen_probe tile <shot.png> <x> <y> <name> [<px> <py>]
//                                                does the 64 by 64 square at (x, y) show the
//                                                named tile in one of its frames, the background
//                                                wherever the tile is transparent? "empty" asks
//                                                for the bare background. Of the editor's marks
//                                                only its text and the outlines are left out.
//   screen_probe text <shot.png> <x> <y> <text> [<font>]
//                                                is the text written there in one of the game's
//                                                fonts (kestrine_9, the default, or
//                                                kestrine_9_negative), one glyph every 9 pixels
//                                                from (x, y)?
//   screen_probe icon <window id> hints|net      does the window's icon, as the window manager
//                                                gets it, show data/images/icon.png? "hints"
//                                                looks at the icon pixmap and mask named in
//                                                WM_HINTS (X's own way), "net" at the pictures
//                                                in _NET_WM_ICON (the newer way). Exit code 3
//                                                when the window has no icon that way.
//   screen_probe cover <shot.png> <out.png> <x> <y> <w> <h>
//                                                a copy of the shot with the rectangle showing
//                                                the bare background, as if nothing had been
//                                                drawn there: for checking that the other
//                                                commands notice what is missing.
//   screen_probe at <place> <text>               where the game's own text positions
//                                                (app/RoundText.h, editor/EditorText.h) put
//                                                the text, as "x y": crashed, getReady,
//                                                brushName, wayStatus, cellPlace,
//                                                studioPlace...
//
// Run from the project root: the pictures and files to compare with come from data/, read with
// the game's own readers. Exit code 0 when the answer is yes, 1 when it is no (with the reason
// on standard error), 2 on bad use. Each command is a file of its own under probe/.

#include <cstdio>
#include <string>

#include "probe/Probe.h"

using namespace probe;

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    int pointerX = 0;
    int pointerY = 0;
    if (command == "capture" && argc == 4) {
        return capture(argv[2], argv[3]);
    }
    if (command == "welcome" && argc == 3) {
        return welcome(argv[2]);
    }
    if (command == "scene" && (argc == 3 || argc == 5)) {
        if (!parsePointer(argc, argv, 3, pointerX, pointerY)) {
            return 2;
        }
        return scene(argv[2], pointerX, pointerY);
    }
    if (command == "tile" && (argc == 6 || argc == 8)) {
        int left = 0;
        int top = 0;
        if (!parseNumber(argv[3], 0, kWidth - kTile, left) ||
            !parseNumber(argv[4], 0, kHeight - kTile, top)) {
            std::fprintf(stderr, "the square at %s, %s is not wholly inside the window\n", argv[3],
                         argv[4]);
            return 2;
        }
        if (!parsePointer(argc, argv, 6, pointerX, pointerY)) {
            return 2;
        }
        return tile(argv[2], left, top, argv[5], pointerX, pointerY);
    }
    if (command == "text" && (argc == 6 || argc == 7)) {
        return text(argv[2], argv[3], argv[4], argv[5], argc == 7 ? argv[6] : "kestrine_9");
    }
    if (command == "at" && argc == 4) {
        return textAt(argv[2], argv[3]);
    }
    if (command == "icon" && argc == 4 &&
        (std::string(argv[3]) == "hints" || std::string(argv[3]) == "net")) {
        return icon(argv[2], argv[3]);
    }
    if (command == "cover" && argc == 8) {
        int place[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            if (!parseNumber(argv[4 + i], -kWidth, 2 * kWidth, place[i])) {
                std::fprintf(stderr, "%s is not a number of pixels\n", argv[4 + i]);
                return 2;
            }
        }
        return cover(argv[2], argv[3], place[0], place[1], place[2], place[3]);
    }
    std::fprintf(stderr,
                 "usage: screen_probe capture <window> <out.png> | welcome <shot.png> | "
                 "scene <shot.png> [<px> <py>] | tile <shot.png> <x> <y> <name> [<px> <py>] | "
                 "text <shot.png> <x> <y> <text> [<font>] | at <place> <text> | "
                 "icon <window> hints|net | "
                 "cover <shot.png> <out.png> <x> <y> <w> <h>\n");
    return 2;
}
