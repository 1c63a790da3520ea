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
    // What they do, as the welcome picture and the browser page's legend say it: a few words.
    const char* picture;
    // What they do, as --help says it: lines of at most 56 characters, '\n' between two.
    const char* help;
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

// The game as it first met its players: a round, the mouse editing the cave as it flies.
inline constexpr Binding kGameLines[] = {
    {"Enter",
     "ENTER",
     "start / restart",
     "leave the welcome picture and start; after a crash, a\nnew round",
     {{key(KEY_RETURN), Action::Start}, {joystickButton(kJoystickStart), Action::Start}}},
    {"Space",
     "SPACE",
     "climb",
     "climb while held; let go to fall",
     {{key(KEY_SPACE), Action::Climb}, {joystickButton(kJoystickStart), Action::Climb}}},
    {"Left button",
     "LEFT BUTTON",
     "paint",
     "paint the brush into the cell under the pointer",
     {{mouseButton(kLeft), Action::Paint}}},
    {"Ctrl+left button",
     "CTRL + LEFT BUTTON",
     "erase",
     "erase the cell",
     {{key(KEY_LCTRL), Action::Erase}, {key(KEY_RCTRL), Action::Erase}}},
    {"Middle button",
     "MIDDLE BUTTON",
     "copy a cell into the brush",
     "copy the cell into the brush",
     {{mouseButton(kMiddle), Action::CopyCell}}},
    {"Right button",
     "RIGHT BUTTON",
     "pick a tile up",
     "pick the tile up; it drops into the first empty cell",
     {{mouseButton(kRight), Action::Carry}}},
    {"Comma, Period",
     ", and .",
     "change the brush",
     "the brush a tile back, forward (held: about eight types\na second)",
     {{key(KEY_COMMA), Action::BrushBack}, {key(KEY_PERIOD), Action::BrushForward}}},
    {"Ctrl+S",
     "CTRL + S",
     "save the level",
     "save the level (the file as it was before the run's first\nsave stays as NAME.lvl.bak)",
     {{key(KEY_S, Modifier::Ctrl), Action::Save}}},
    {"Ctrl+Z, Ctrl+Y",
     "CTRL + Z / Y",
     "undo / redo",
     "undo, redo an edit",
     {{key(KEY_Z, Modifier::Ctrl), Action::Undo}, {key(KEY_Y, Modifier::Ctrl), Action::Redo}}},
    {"D, O",
     "D / O",
     "debug / outlines",
     "debug drawing, outlines on and off",
     {{key(KEY_D), Action::Debug},
      {joystickButton(kJoystickDebug), Action::Debug},
      {key(KEY_O), Action::Outlines}}},
    {"Escape", "ESC", "quit", "quit", {{key(KEY_ESCAPE), Action::Quit}}},
    {"Alt+F4",
     "",
     "quit at once",
     "quit at once",
     {{key(KEY_F4, Modifier::Alt), Action::QuitNow},
      {joystickButton(kJoystickQuit), Action::QuitNow}}},
};

// The level studio (--edit): the game's round and editing, the edit view and the studio's tools.
inline constexpr Binding kStudioLines[] = {
    {"Tab",
     "TAB",
     "edit view / play on",
     "the edit view: the round waits, the cave stands on whole\n"
     "tiles; Tab again plays on from where it stood",
     {{key(KEY_TAB), Action::EditView}}},
    {"Left arrow, Right arrow, PageUp, PageDown, Home",
     "<  >  PGUP  PGDN  HOME",
     "move the view",
     "(edit view) the view a column back, forward, a screen\n"
     "(12 columns) back, forward (round the level), column 0",
     {{key(KEY_LEFT), Action::ColumnBack},
      {key(KEY_RIGHT), Action::ColumnForward},
      {key(KEY_PAGEUP), Action::ScreenBack},
      {key(KEY_PAGEDOWN), Action::ScreenForward},
      {key(KEY_HOME), Action::FirstColumn}}},
    {"Enter",
     "ENTER",
     "play from the view",
     "(edit view) a new round with the view's first column\n"
     "first",
     {{key(KEY_RETURN), Action::Start}, {joystickButton(kJoystickStart), Action::Start}}},
    {"Space",
     "SPACE",
     "climb",
     "climb while held",
     {{key(KEY_SPACE), Action::Climb}, {joystickButton(kJoystickStart), Action::Climb}},
     true},
    {"Left button",
     "LEFT BUTTON",
     "paint",
     "paint the brush into the cell under the pointer",
     {{mouseButton(kLeft), Action::Paint}},
     true},
    {"Ctrl+left button",
     "CTRL + LEFT BUTTON",
     "erase",
     "erase the cell",
     {{key(KEY_LCTRL), Action::Erase}, {key(KEY_RCTRL), Action::Erase}},
     true},
    {"Shift+left button",
     "SHIFT + LEFT BUTTON",
     "rectangle, CTRL erases",
     "drag a rectangle filled with the brush (with Ctrl:\n"
     "erased)",
     {{key(KEY_LSHIFT), Action::Select}, {key(KEY_RSHIFT), Action::Select}}},
    {"Shift+right button",
     "SHIFT + RIGHT BUTTON",
     "select a region",
     "drag a selection of a region of cells (it fills\n"
     "nothing)",
     {}},
    {"Ctrl+C, Ctrl+X, Ctrl+V",
     "CTRL + C / X / V",
     "copy / cut / paste it",
     "copy, cut the region selected; paste the copy with its\n"
     "top-left cell at the pointer's (each one step of undo)",
     {{key(KEY_C, Modifier::Ctrl), Action::CopyRegion},
      {key(KEY_X, Modifier::Ctrl), Action::CutRegion},
      {key(KEY_V, Modifier::Ctrl), Action::Paste}}},
    {"Middle button",
     "MIDDLE BUTTON",
     "copy into the brush",
     "copy the cell into the brush",
     {{mouseButton(kMiddle), Action::CopyCell}},
     true},
    {"Right button",
     "RIGHT BUTTON",
     "carry a tile",
     "pick the tile up; it drops into the first empty cell",
     {{mouseButton(kRight), Action::Carry}},
     true},
    {"P",
     "P",
     "the palette",
     "(edit view) every tile's swatch, under the pointer: a\n"
     "click takes one as the brush and closes the palette",
     {{key(KEY_P), Action::Palette}}},
    {"M",
     "M",
     "the map",
     "(edit view) the whole level in a strip; a click on it\n"
     "moves the view there",
     {{key(KEY_M), Action::Map}}},
    {"Comma, Period",
     ", and .",
     "change the brush",
     "the brush a tile back, forward: once a press, held\n"
     "longer than 0.4 s eight times a second",
     {{key(KEY_COMMA), Action::BrushBack}, {key(KEY_PERIOD), Action::BrushForward}}},
    {"Ctrl+S",
     "CTRL + S",
     "save the level",
     "save the level (the file as it was before the run's first\n"
     "save stays as NAME.lvl.bak)",
     {{key(KEY_S, Modifier::Ctrl), Action::Save}},
     true},
    {"Ctrl+Z, Ctrl+Y",
     "CTRL + Z / Y",
     "undo / redo",
     "undo, redo an edit",
     {{key(KEY_Z, Modifier::Ctrl), Action::Undo}, {key(KEY_Y, Modifier::Ctrl), Action::Redo}},
     true},
    {"Ctrl+R",
     "CTRL + R",
     "back to the file",
     "back to the level's file (Ctrl+Z takes it back)",
     {{key(KEY_R, Modifier::Ctrl), Action::Revert}}},
    {"W, A",
     "W / A",
     "the way / autopilot",
     "W: the way the pilot found, drawn over the cave in the\n"
     "colour of how many flights with human timing are still\n"
     "alive; the pilot proves and grades the level again after\n"
     "every edit (\"Way: passable, fair\" or \"Way: blocked at\n"
     "column N\", also on standard output). A: the pilot flies\n"
     "this round (Space takes the controls back)",
     {{key(KEY_W), Action::Way}, {key(KEY_A), Action::Pilot}}},
    {"F, G",
     "F / G",
     "fill / its grade",
     "F: fill every empty column with cave that joins yours\n"
     "and makes the level passable at the studio's grade\n"
     "(again: another fill; Ctrl+Z takes it back). G: the\n"
     "grade F fills at: easy, fair, hard, expert",
     {{key(KEY_F), Action::Fill}, {key(KEY_G), Action::Grade}}},
    {"Escape",
     "ESC",
     "quit (asks first)",
     "with unsaved edits, asks first: Escape again quits",
     {{key(KEY_ESCAPE), Action::Quit}}},
    {"D, O",
     "",
     "debug / outlines",
     "debug drawing, outlines on and off",
     {{key(KEY_D), Action::Debug},
      {joystickButton(kJoystickDebug), Action::Debug},
      {key(KEY_O), Action::Outlines}},
     true},
    {"Alt+F4",
     "",
     "quit at once",
     "quit at once (asks first, as Escape does)",
     {{key(KEY_F4, Modifier::Alt), Action::QuitNow},
      {joystickButton(kJoystickQuit), Action::QuitNow}},
     true},
};

// The player's game (--play): a choice of cave, the round, its pause and its sound.
inline constexpr Binding kPlayLines[] = {
    {"Left, Right",
     "<  >",
     "choose the cave",
     "on the welcome picture: the cave to play (the game's and\n"
     "your own), with its grade for a person and your best",
     {{key(KEY_LEFT), Action::CaveBack}, {key(KEY_RIGHT), Action::CaveForward}}},
    {"Enter",
     "ENTER",
     "start the cave",
     "start the cave; after a crash, a new round",
     {{key(KEY_RETURN), Action::Start}, {joystickButton(kJoystickStart), Action::Start}}},
    {"Space",
     "SPACE",
     "climb",
     "climb (held)",
     {{key(KEY_SPACE), Action::Climb}, {joystickButton(kJoystickStart), Action::Climb}}},
    {"P",
     "P",
     "pause",
     "pause, and go on; the window losing the focus pauses too",
     {{key(KEY_P), Action::Pause}}},
    {"M",
     "M",
     "sound off / on",
     "sound off, and on again (silent where there is no sound)",
     {{key(KEY_M), Action::Mute}}},
    {"F11",
     "F11",
     "full screen",
     "full screen, and back (where the video driver can)",
     {{key(KEY_F11), Action::FullScreen}}},
    {"D, O",
     "",
     "debug / outlines",
     "debug drawing, outlines on and off",
     {{key(KEY_D), Action::Debug},
      {joystickButton(kJoystickDebug), Action::Debug},
      {key(KEY_O), Action::Outlines}}},
    {"Escape, Alt+F4",
     "ESC",
     "quit",
     "quit, also during the countdown",
     {{key(KEY_ESCAPE), Action::Quit},
      {key(KEY_F4, Modifier::Alt), Action::QuitNow},
      {joystickButton(kJoystickQuit), Action::QuitNow}}},
};

template <size_t N>
constexpr Bindings bindingsOf(const Binding (&lines)[N]) {
    return Bindings{lines, N};
}

inline constexpr Bindings kGameBindings = bindingsOf(kGameLines);
inline constexpr Bindings kStudioBindings = bindingsOf(kStudioLines);
inline constexpr Bindings kPlayBindings = bindingsOf(kPlayLines);

}  // namespace input
