#pragma once

// What every key, mouse button and joystick button does on each of the game's screens: one
// table a screen, the one place that binds an input to an action and says it in words. The game
// reads actions (input/Actions.h), never keys; --help, the manual page, the welcome pictures and
// the browser page's legend are printed from these tables. Plain data, for the game and its
// tools alike.

#include <cstddef>
#include <cstdint>

#include "input/KeyName.h"

namespace input {

// Everything a player can ask for, on any screen; each screen's table binds those it knows.
enum class Action : int32_t {
    None,
    // The round.
    Start,     // leave the welcome picture; after a crash, a new round
    Climb,     // climb while held
    Quit,      // Escape (the window's close button asks the same)
    QuitNow,   // Alt+F4: leave at once
    Debug,     // debug drawing on and off
    Outlines,  // outlines of everything drawn on and off
    // The editor.
    Paint,         // paint the brush into the cell under the pointer
    Erase,         // held with Paint: erase instead
    CopyCell,      // the cell under the pointer into the brush
    Carry,         // pick a tile up and carry it to an empty cell
    BrushBack,     // the brush a tile type back
    BrushForward,  // and forward
    Save,
    Undo,
    Redo,
    // The studio.
    EditView,       // the edit view: the round waits, the cave stands on whole tiles
    ColumnBack,     // the view a column back, forward
    ColumnForward,  //
    ScreenBack,     // a screen of columns back, forward
    ScreenForward,  //
    FirstColumn,    // the view at column 0
    Select,         // held with Paint: a rectangle; with Carry: a region
    CopyRegion,
    CutRegion,
    Paste,
    Revert,   // back to the level's file
    Palette,  // every tile's swatch under the pointer
    Map,      // the whole level in a strip
    Way,      // the way the pilot found, over the cave
    Pilot,    // the pilot flies the round
    Fill,     // fill the empty columns with cave
    Grade,    // the grade the fill is made at
    // The player's game.
    CaveBack,     // the cave before, after, on the welcome picture
    CaveForward,  //
    Pause,
    Mute,
    FullScreen,
};

constexpr int32_t kActionCount = static_cast<int32_t>(Action::FullScreen) + 1;

// Where an input comes from.
enum class Device : uint8_t { None, Key, Mouse, Joystick };

// A key that must be held as well: either Ctrl, either Alt.
enum class Modifier : uint8_t { None, Ctrl, Alt };

// One input: a key (its KEY_NAME), a mouse button (1 left, 2 middle, 3 right) or a joystick
// button (its number on joystick 0), and the modifier it goes with.
struct Input {
    Device device = Device::None;
    int32_t code = 0;
    Modifier with = Modifier::None;
};

constexpr Input key(KEY_NAME name, Modifier with = Modifier::None) {
    return Input{Device::Key, name, with};
}
constexpr Input mouseButton(int32_t button) {
    return Input{Device::Mouse, button, Modifier::None};
}
constexpr Input joystickButton(int32_t button) {
    return Input{Device::Joystick, button, Modifier::None};
}

// An input and the action it gives.
struct Use {
    Input input;
    Action action = Action::None;
};

// A line of a screen's table: the inputs it binds, and its words.
struct Binding {
    // The keys as the help and the documents name them, ", " between two: each name stands in
    // every document's list of keys.
    const char* keys;
    // The welcome picture's key caps, upper case, and the words that join them: " + ", " / " or
    // " and " between two caps, or two spaces for none; "<" and ">" are the arrows. Empty for a
    // line the picture leaves out.
    const char* caps;
    // What they do, as the welcome picture says it: a few words.
    const char* picture;
    // What they do, as --help and the browser page's lists of keys say it: lines of at most 56
    // characters, '\n' between two.
    const char* help;
    // What they do, as the manual page says it: its text under the keys, in the page's own
    // markup, '\n' between two lines.
    const char* manual;
    // The inputs and what each gives; the rest of the entries are empty.
    Use uses[6];
    // In the studio: one of the game's own lines, which --help names before the studio's own.
    bool gameToo = false;
};

// A screen's table.
struct Bindings {
    const Binding* lines;
    size_t count;
    const Binding* begin() const { return lines; }
    const Binding* end() const { return lines + count; }
};

// The mouse buttons' and the joystick's numbers.
constexpr int32_t kLeft = 1;
constexpr int32_t kMiddle = 2;
constexpr int32_t kRight = 3;
constexpr int32_t kJoystickStart = 3;  // also climbs
constexpr int32_t kJoystickQuit = 6;
constexpr int32_t kJoystickDebug = 7;

// clang-format off

// The game as it first met its players: a round, the mouse editing the cave as it flies.
inline constexpr Binding kGameLines[] = {
    {"Enter", "ENTER", "start / restart",
     "leave the welcome picture and start; after a crash, a\nnew round",
     "Leave the welcome picture and start; after a crash, start a new round.",
     {{key(KEY_RETURN), Action::Start}, {joystickButton(kJoystickStart), Action::Start}}},
    {"Space", "SPACE", "climb", "climb while held; let go to fall",
     "Climb while held; let go to fall.",
     {{key(KEY_SPACE), Action::Climb}, {joystickButton(kJoystickStart), Action::Climb}}},
    {"Left button", "LEFT BUTTON", "paint", "paint the brush into the cell under the pointer",
     "Paint the brush into the cell under the pointer; held, into every cell it passes.",
     {{mouseButton(kLeft), Action::Paint}}},
    {"Ctrl+left button", "CTRL + LEFT BUTTON", "erase", "erase the cell",
     "Erase the cell under the pointer.",
     {{key(KEY_LCTRL), Action::Erase}, {key(KEY_RCTRL), Action::Erase}}},
    {"Middle button", "MIDDLE BUTTON", "copy a cell into the brush",
     "copy the cell into the brush",
     "Copy the cell under the pointer into the brush.",
     {{mouseButton(kMiddle), Action::CopyCell}}},
    {"Right button", "RIGHT BUTTON", "pick a tile up",
     "pick the tile up; it drops into the first empty cell",
     "Pick up the tile under the pointer; it drops into the first empty cell under the pointer.",
     {{mouseButton(kRight), Action::Carry}}},
    {"Comma, Period", ", and .", "change the brush",
     "the brush a tile back, forward (held: about eight types\na second)",
     "Step the brush one tile type back or forward, through the empty tile and the 28 solid shapes.",
     {{key(KEY_COMMA), Action::BrushBack}, {key(KEY_PERIOD), Action::BrushForward}}},
    {"Ctrl+S", "CTRL + S", "save the level",
     "save the level (the file as it was before the first save\nstays as NAME.lvl.bak)",
     "Save the level to its file (see\n.BR FILES ).\nWhile a tile is held, nothing is saved.",
     {{key(KEY_S, Modifier::Ctrl), Action::Save}}},
    {"Ctrl+Z, Ctrl+Y", "CTRL + Z / Y", "undo / redo", "undo, redo an edit",
     "Undo, redo the last edit: everything one mouse stroke changed.\n"
     "The last 100 steps are kept; a new round starts with an empty history.",
     {{key(KEY_Z, Modifier::Ctrl), Action::Undo}, {key(KEY_Y, Modifier::Ctrl), Action::Redo}}},
    {"D, O", "D / O", "debug / outlines", "debug drawing, outlines on and off",
     "Debug drawing (collision boxes) on and off; outlines of everything drawn on and off.",
     {{key(KEY_D), Action::Debug}, {joystickButton(kJoystickDebug), Action::Debug},
      {key(KEY_O), Action::Outlines}}},
    {"Escape", "ESC", "quit", "quit",
     "Quit.",
     {{key(KEY_ESCAPE), Action::Quit}}},
    {"Alt+F4", "", "quit at once", "quit at once",
     "Quit at once.",
     {{key(KEY_F4, Modifier::Alt), Action::QuitNow},
      {joystickButton(kJoystickQuit), Action::QuitNow}}},
    {"Joystick", "", "", "button 3 does what Enter and Space do, 6 quits at\nonce and 7 toggles debug drawing",
     "Button 3 does what Enter and Space do, button 6 quits and button 7 toggles debug drawing.",
     {}},
};

// The level studio (--edit): the game's round and editing, the edit view and the studio's tools.
inline constexpr Binding kStudioLines[] = {
    {"Tab", "TAB", "edit view / play on",
     "the edit view: the round waits, the cave stands on whole\n"
     "tiles; Tab again plays on from where it stood",
     "The edit view, from the first frame on: the round stops where it is\n"
     "and the cave stands on whole tiles, so that every edit falls on the tile it shows.\n"
     "Tab again plays on from where the round stood.\n"
     "A faint grid marks the cells' borders and the level's own column numbers stand along the top\n"
     "of the cave.\n"
     "The status corner names the cell under the pointer, in play and in the view, as\n"
     ".BR \"Column \" C \", row \" R,\n"
     "the level's own column as the verdicts count it, with its tile.",
     {{key(KEY_TAB), Action::EditView}}},
    {"Left arrow, Right arrow, PageUp, PageDown, Home", "<  >  PGUP  PGDN  HOME", "move the view",
     "(edit view) the view a column back, forward, a screen\n"
     "(12 columns) back, forward (round the level), column 0",
     "Move the view one column back or forward, round the level; a screen (12 columns) back or\n"
     "forward; to column 0.",
     {{key(KEY_LEFT), Action::ColumnBack}, {key(KEY_RIGHT), Action::ColumnForward},
      {key(KEY_PAGEUP), Action::ScreenBack}, {key(KEY_PAGEDOWN), Action::ScreenForward},
      {key(KEY_HOME), Action::FirstColumn}}},
    {"Enter", "ENTER", "play from the view",
     "(edit view) a new round with the view's first column\n"
     "first",
     "In the edit view: a new round with the view's first column first, after the countdown.\n"
     "Elsewhere as in the game: leave the welcome picture; after a crash, a new round.",
     {{key(KEY_RETURN), Action::Start}, {joystickButton(kJoystickStart), Action::Start}}},
    {"Space", "SPACE", "climb", "climb while held",
     "Climb while held; let go to fall.",
     {{key(KEY_SPACE), Action::Climb}, {joystickButton(kJoystickStart), Action::Climb}}, true},
    {"Left button", "LEFT BUTTON", "paint", "paint the brush into the cell under the pointer",
     "Paint the brush into the cell under the pointer, as it is drawn, in play or in the view.",
     {{mouseButton(kLeft), Action::Paint}}, true},
    {"Ctrl+left button", "CTRL + LEFT BUTTON", "erase", "erase the cell",
     "Erase the cell under the pointer.",
     {{key(KEY_LCTRL), Action::Erase}, {key(KEY_RCTRL), Action::Erase}}, true},
    {"Shift+left button", "SHIFT + LEFT BUTTON", "rectangle, CTRL erases",
     "drag a rectangle filled with the brush (with Ctrl:\n"
     "erased)",
     "Drag a rectangle, filled with the brush when the button is let go (with Ctrl as well: erased);\n"
     "one step for Ctrl+Z.",
     {{key(KEY_LSHIFT), Action::Select}, {key(KEY_RSHIFT), Action::Select}}},
    {"Shift+right button", "SHIFT + RIGHT BUTTON", "select a region",
     "drag a selection of a region of cells (it fills\n"
     "nothing)",
     "Drag a selection rectangle over a region of cells; it fills nothing.",
     {}},
    {"Ctrl+C, Ctrl+X, Ctrl+V", "CTRL + C / X / V", "copy / cut / paste it",
     "copy, cut the region selected; paste the copy with its\n"
     "top-left cell at the pointer's (each one step of undo)",
     "Copy the region selected, cut it, or paste the copied block with its top-left cell at the\n"
     "pointer's cell (a see-through preview follows the pointer first); each is one step for Ctrl+Z.",
     {{key(KEY_C, Modifier::Ctrl), Action::CopyRegion},
      {key(KEY_X, Modifier::Ctrl), Action::CutRegion},
      {key(KEY_V, Modifier::Ctrl), Action::Paste}}},
    {"Middle button", "MIDDLE BUTTON", "copy into the brush", "copy the cell into the brush",
     "Copy the cell under the pointer into the brush.",
     {{mouseButton(kMiddle), Action::CopyCell}}, true},
    {"Right button", "RIGHT BUTTON", "carry a tile",
     "pick the tile up; it drops into the first empty cell",
     "Pick up the tile under the pointer; it drops into the first empty cell under the pointer.",
     {{mouseButton(kRight), Action::Carry}}, true},
    {"P", "P", "the palette",
     "(edit view) every tile's swatch, under the pointer: a\n"
     "click takes one as the brush and closes the palette",
     "In the edit view: open the palette under the pointer, a swatch of every tile in a line for\n"
     "each shape, its name at the left and the rotations' headings (0, 90, 180, 270) above;\n"
     "a click on a swatch takes it as the brush and closes the palette, and P again closes it\n"
     "without a pick.\n"
     "While it is open, the cells beside it take the buttons as ever.",
     {{key(KEY_P), Action::Palette}}},
    {"M", "M", "the map",
     "(edit view) the whole level in a strip; a click on it\n"
     "moves the view there",
     "In the edit view: show or hide the map, the whole level in a strip along the bottom of the\n"
     "window; a click on it moves the view there.",
     {{key(KEY_M), Action::Map}}},
    {"Comma, Period", ", and .", "change the brush",
     "the brush a tile back, forward: once a press, held\n"
     "longer than 0.4 s eight times a second",
     "Step the brush once a press; held longer than 0.4 s, eight times a second.",
     {{key(KEY_COMMA), Action::BrushBack}, {key(KEY_PERIOD), Action::BrushForward}}},
    {"Ctrl+S", "CTRL + S", "save the level",
     "save the level (the file as it was before the first save\n"
     "stays as NAME.lvl.bak)",
     "Save the level to its file, as in the game.",
     {{key(KEY_S, Modifier::Ctrl), Action::Save}}, true},
    {"Ctrl+Z, Ctrl+Y", "CTRL + Z / Y", "undo / redo", "undo, redo an edit",
     "Undo, redo the last edit; edits and their history stay across rounds.",
     {{key(KEY_Z, Modifier::Ctrl), Action::Undo}, {key(KEY_Y, Modifier::Ctrl), Action::Redo}},
     true},
    {"Ctrl+R", "CTRL + R", "back to the file", "back to the level's file (Ctrl+Z takes it back)",
     "Revert the level to its file; Ctrl+Z takes it back.",
     {{key(KEY_R, Modifier::Ctrl), Action::Revert}}},
    {"W, A", "W / A", "the way / autopilot",
     "W: the way the pilot found, drawn over the cave in the\n"
     "colour of how many flights with human timing are still\n"
     "alive; the pilot proves and grades the level again after\n"
     "every edit (\"Way: passable, fair\" or \"Way: blocked at\n"
     "column N\", also on standard output). A: the pilot flies\n"
     "this round (Space takes the controls back)",
     "W: show or hide the way the pilot found through the level: the robot's path as a line,\n"
     "the narrowest column marked, and for a level that can't be flown the column that stops\n"
     "every flight outlined in red.\n"
     "The pilot proves the level again, as it stands, after every edit and once at the start;\n"
     "the status corner shows the verdict,\n"
     ".BR \"Way: passable, \" GRADE\n"
     "(easy, fair, hard or expert: how many of 100 flights with human timing get through) and\n"
     "the tightest column, or\n"
     ".BR \"Way: blocked at column\" \" N\",\n"
     "and each change of verdict is also written as a line of its own on standard output.\n"
     "The way is drawn in the colour of how many flights with human timing are still alive:\n"
     "green, through amber, to red.\n"
     "A: hand the robot to the pilot for this round (pressed during the countdown, or after a\n"
     "crash, for the round that follows): it flies by the states from which a way goes on, as if\n"
     "Space were pressed and let go, and never crashes where one does.\n"
     "Taken over where none does, it says so once:\n"
     ".BR \"No way from here: the robot can't get past column\" \" N\".\n"
     "Space takes the controls back.",
     {{key(KEY_W), Action::Way}, {key(KEY_A), Action::Pilot}}},
    {"F, G", "F / G", "fill / its grade",
     "F: fill every empty column with cave that joins yours\n"
     "and makes the level passable at the studio's grade\n"
     "(again: another fill; Ctrl+Z takes it back). G: the\n"
     "grade F fills at: easy, fair, hard, expert",
     "F: fill every empty column (one that holds no tile) with cave that joins the columns on both\n"
     "sides and makes the whole level passable at the studio's grade; the columns that hold\n"
     "tiles stay as they are.\n"
     "Pressed again right after, another fill of the same columns; Ctrl+Z takes the fill back.\n"
     "When no fill gets past the level's own rock, nothing changes and the studio says\n"
     ".BR \"No fill gets past column\" \" N\".\n"
     "G: step the grade F fills at: easy, fair, hard, expert, shown in the status corner.",
     {{key(KEY_F), Action::Fill}, {key(KEY_G), Action::Grade}}},
    {"Escape", "ESC", "quit (asks first)", "with unsaved edits, asks first: Escape again quits",
     "Quit; with unsaved edits it asks first, and Escape again quits.",
     {{key(KEY_ESCAPE), Action::Quit}}},
    {"D, O", "", "debug / outlines", "debug drawing, outlines on and off",
     "Debug drawing and outlines on and off, as in the game.",
     {{key(KEY_D), Action::Debug}, {joystickButton(kJoystickDebug), Action::Debug},
      {key(KEY_O), Action::Outlines}},
     true},
    {"Alt+F4", "", "quit at once", "quit at once (asks first, as Escape does)",
     "Quit at once; with unsaved edits it asks first, as Escape does.",
     {{key(KEY_F4, Modifier::Alt), Action::QuitNow},
      {joystickButton(kJoystickQuit), Action::QuitNow}},
     true},
};

// The player's game (--play): a choice of cave, the round, its pause and its sound.
inline constexpr Binding kPlayLines[] = {
    {"Left, Right", "<  >", "choose the cave",
     "on the welcome picture: the cave to play (the game's and\n"
     "your own), with its grade for a person and your best",
     "On the welcome picture: choose the cave to play among the levels that come with the game\n"
     "and your own, each shown with its grade for a person (as\n"
     ".B \\-\\-check\n"
     "grades it) and your best; a cave that\n"
     ".B \\-\\-check\n"
     "would not call passable says\n"
     ".BR \"Not passable\" .",
     {{key(KEY_LEFT), Action::CaveBack}, {key(KEY_RIGHT), Action::CaveForward}}},
    {"Enter", "ENTER", "start the cave", "start the cave; after a crash, a new round",
     "Start the cave shown; after a crash, start a new round.\n"
     "The distance of the round, in columns of the cave, stands large in the top\\-left corner;\n"
     "a crash shows\n"
     ".BR \"Crashed! 312 columns (best 1,020)\" .",
     {{key(KEY_RETURN), Action::Start}, {joystickButton(kJoystickStart), Action::Start}}},
    {"Space", "SPACE", "climb", "climb (held)",
     "Climb while held; let go to fall.",
     {{key(KEY_SPACE), Action::Climb}, {joystickButton(kJoystickStart), Action::Climb}}},
    {"P", "P", "pause", "pause, and go on; the window losing the focus pauses too",
     "Pause the round where it stands, showing\n"
     ".BR Paused ;\n"
     "P again goes on.\n"
     "The window losing the keyboard focus, or being iconified, pauses it too.",
     {{key(KEY_P), Action::Pause}}},
    {"M", "M", "sound off / on", "sound off, and on again (silent where there is no sound)",
     "Mute every sound, or let them play again.",
     {{key(KEY_M), Action::Mute}}},
    {"F11", "F11", "full screen", "full screen, and back (where the video driver can)",
     "Full screen on and off, where the video driver can; where it can't, the first F11 says so\n"
     "in one line on standard error.",
     {{key(KEY_F11), Action::FullScreen}}},
    {"D, O", "", "debug / outlines", "debug drawing, outlines on and off",
     "Debug drawing and outlines on and off, as in the game.",
     {{key(KEY_D), Action::Debug}, {joystickButton(kJoystickDebug), Action::Debug},
      {key(KEY_O), Action::Outlines}}},
    {"Escape, Alt+F4", "ESC", "quit", "quit, also during the countdown",
     "Quit at once, also during the countdown; so does closing the window.",
     {{key(KEY_ESCAPE), Action::Quit}, {key(KEY_F4, Modifier::Alt), Action::QuitNow},
      {joystickButton(kJoystickQuit), Action::QuitNow}}},
};

// clang-format on

template <size_t N>
constexpr Bindings bindingsOf(const Binding (&lines)[N]) {
    return Bindings{lines, N};
}

inline constexpr Bindings kGameBindings = bindingsOf(kGameLines);
inline constexpr Bindings kStudioBindings = bindingsOf(kStudioLines);
inline constexpr Bindings kPlayBindings = bindingsOf(kPlayLines);

}  // namespace input
