#pragma once

// The level studio's keys and buttons, the one list that every place naming them takes them
// from: --help prints the studio's own from it, the asset generator draws the studio's welcome
// picture from it, and a test holds the manual page, the browser page's key panels and
// docs/studio.md to it, so that none leaves a key out. Plain data, for the game and its tools
// alike.
namespace studio_keys {

struct StudioKey {
    // The keys as the help and the documents name them, ", " between two: each name stands in
    // every document's list of keys.
    const char* keys;
    // The welcome picture's key caps, upper case, and the words that join them: " + ", " / " or
    // " and " between two caps, or two spaces for none; "<" and ">" are the arrows.
    const char* caps;
    // What they do, as the welcome picture says it: a few words.
    const char* picture;
    // What they do, as --help says it: lines of at most 56 characters, '\n' between two.
    const char* help;
    // The game's keys work in the studio as well; --help names them before the studio's own.
    bool gameToo;
};

inline constexpr StudioKey kStudioKeys[] = {
    {"Tab", "TAB", "edit view / play on",
     "the edit view: the round waits, the cave stands on whole\n"
     "tiles; Tab again plays on from where it stood",
     false},
    {"Left arrow, Right arrow, PageUp, PageDown, Home", "<  >  PGUP  PGDN  HOME", "move the view",
     "(edit view) the view a column back, forward, a screen\n"
     "(12 columns) back, forward (round the level), column 0",
     false},
    {"Enter", "ENTER", "play from the view",
     "(edit view) a new round with the view's first column\n"
     "first",
     false},
    {"Space", "SPACE", "climb", "climb while held", true},
    {"Left button", "LEFT BUTTON", "paint", "paint the brush into the cell under the pointer",
     true},
    {"Ctrl+left button", "CTRL + LEFT BUTTON", "erase", "erase the cell", true},
    {"Shift+left button", "SHIFT + LEFT BUTTON", "rectangle, CTRL erases",
     "drag a rectangle filled with the brush (with Ctrl:\n"
     "erased)",
     false},
    {"Shift+right button", "SHIFT + RIGHT BUTTON", "select a region",
     "drag a selection of a region of cells (it fills\n"
     "nothing)",
     false},
    {"Ctrl+C, Ctrl+X, Ctrl+V", "CTRL + C / X / V", "copy / cut / paste it",
     "copy, cut the region selected; paste the copy with its\n"
     "top-left cell at the pointer's (each one step of undo)",
     false},
    {"Middle button", "MIDDLE BUTTON", "copy into the brush", "copy the cell into the brush", true},
    {"Right button", "RIGHT BUTTON", "carry a tile",
     "pick the tile up; it drops into the first empty cell", true},
    {"P", "P", "the palette",
     "(edit view) every tile's swatch, under the pointer: a\n"
     "click takes one as the brush and closes the palette",
     false},
    {"M", "M", "the map",
     "the whole level in a strip; a click on it moves the view\n"
     "there",
     false},
    {"Comma, Period", ", and .", "change the brush",
     "the brush a tile back, forward: once a press, held\n"
     "longer than 0.4 s eight times a second",
     false},
    {"Ctrl+S", "CTRL + S", "save the level",
     "save the level (the file as it was before the run's first\n"
     "save stays as NAME.lvl.bak)",
     true},
    {"Ctrl+Z, Ctrl+Y", "CTRL + Z / Y", "undo / redo", "undo, redo an edit", true},
    {"Ctrl+R", "CTRL + R", "back to the file", "back to the level's file (Ctrl+Z takes it back)",
     false},
    {"W, A", "W / A", "the way / autopilot",
     "W: the way the pilot found, drawn over the cave in the\n"
     "colour of how many flights with human timing are still\n"
     "alive; the pilot proves and grades the level again after\n"
     "every edit (\"Way: passable, fair\" or \"Way: blocked at\n"
     "column N\", also on standard output). A: the pilot flies\n"
     "this round (Space takes the controls back)",
     false},
    {"F, G", "F / G", "fill / its grade",
     "F: fill every empty column with cave that joins yours\n"
     "and makes the level passable at the studio's grade\n"
     "(again: another fill; Ctrl+Z takes it back). G: the\n"
     "grade F fills at: easy, fair, hard, expert",
     false},
    {"Escape", "ESC", "quit (asks first)", "with unsaved edits, asks first: Escape again quits",
     false},
};

}  // namespace studio_keys
