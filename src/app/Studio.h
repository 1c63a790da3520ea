#pragma once

#include <cstdint>
#include <string>

#include "app/QuitGuard.h"
#include "app/Scene.h"
#include "editor/LiveFill.h"
#include "editor/LiveWay.h"
#include "editor/TileEditor.h"
#include "generator/Cave.h"
#include "input/Actions.h"
#include "pilot/Autopilot.h"
#include "readers/LevelFiles.h"

// The level studio (--edit): the game's rounds and editing, and Tab's edit view, where the round
// waits and the cave stands on whole tiles; Enter's rounds from a start column, played from the
// level as edited; the live proof and its way (W), the pilot at the controls (A), the fill (F,
// at the grade G steps); the unsaved mark in the caption and a quit that asks first while edits
// are unsaved. SDL_main holds one as a value; tests build their own and drive it frame by frame.
class Studio {
public:
    // Where the studio's proof has no thread of its own and no pace leaves it time, it flies
    // for this long after each frame.
    static constexpr uint32_t kProofSliceMs = 2;
    // The studio's pace, unless the command line asks for another.
    static constexpr int kFramesPerSecond = 60;

    Scene scene;
    input::Actions actions;
    TileEditor editor;
    QuitGuard quitGuard;
    // The studio's live proof of the level and the way it found (W shows it), and the pilot
    // that flies the round when A hands it the controls.
    editor::LiveWay way;
    pilot::Autopilot autopilot;
    // F's fill of the level's empty columns, at the grade G steps.
    editor::LiveFill fill;
    int32_t startColumn = 0;  // the studio's rounds begin with this column of the level

    // Opens the level in the studio: the editor in its studio ways, the caption, the first
    // proof. Every round plays the level as edited.
    explicit Studio(std::string levelName = kDefaultLevel,
                    Round::Clock roundClock = millisecondsSinceStart);

    // The frame loop runs while this is false: Escape or the window's close button, once a
    // quit is allowed.
    bool quitRequested() const { return scene.input.keyboard.quit; }

    // Runs one frame. Returns false when the frame ended early because the player asked to
    // leave at once (Alt with F4, joystick button 6) and no unsaved edit stands in the way.
    bool runFrame();

    // Frees the images and ends the console line.
    void teardown() { scene.teardown(true); }

    // The window's caption: the game's name, the level's, and " *" while it is unsaved.
    static std::string caption(const std::string& levelName, bool unsaved);

    // The drawing of one frame: the welcome picture, or the round or the edit view with the
    // studio's marks; then the flip, and a new round when one is due.
    void draw();

private:
    // After the frame's scan: a quit refused while edits are unsaved, Tab, Enter in the edit
    // view, W, A, F, G and the page's requests. Returns false when the round must not move in
    // this frame.
    bool takeKeys();
    // The live proof after this frame's editing; a fill that has come, put into the level.
    void followTheEdits();
    // The input of the round's frame: the player's, or the pilot's while it has the controls.
    bool climbing();
    // Whether the frame ends the game at once for a quit asked at once: one press asks once,
    // however long the keys are held, and is refused while edits are unsaved.
    bool quitsAtOnce();
    // The verdict in the status corner; the caption's unsaved mark.
    void queueStatus();
    // The edit view in place of the round while it is shown.
    void drawView();
    // A new round: the level as edited, put back at its start for a round from startColumn.
    void beginRound();
    // The proof's share of the frame's pause where it has no thread of its own.
    uint32_t proofsTurn(uint32_t pauseMs);

    bool quitAllowed();
    void showEditView();
    void resumeRound();
    // F: a fill of the level's empty columns begins; pressed again right after a fill, another
    // variant of the same fill.
    void startFill();
    void takeFill();
    // The page's New cave: the whole level filled at `grade` and played at once.
    void startNewCave(pilot::Grade grade);

    bool immediateQuitHeld_ = false;  // Alt with F4 or joystick button 6 still held
    bool captionUnsaved_ = false;     // what the caption shows
    bool pilotForNextRound_ = false;  // A pressed after a crash: the pilot flies the next round
    uint64_t editsFlown_ = 0;         // the editor's count of edits the pilot's way knows of
    // The fill: the level's cells it works around, the count of edits when it began, whether it
    // replaces the fill put in last, and the count of edits right after that fill.
    generator::Cave fillAuthor_;
    uint64_t editsAtFill_ = 0;
    bool refill_ = false;
    bool filledLast_ = false;
    uint64_t editsAfterFill_ = 0;
    uint64_t fillsBegun_ = 0;
    bool playTheFill_ = false;  // a new cave: a round of it begins once it is in
};
