#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/FrameMode.h"
#include "app/FramePacer.h"
#include "app/QuitGuard.h"
#include "editor/LiveFill.h"
#include "editor/LiveWay.h"
#include "editor/TileEditor.h"
#include "input/KeyPresses.h"
#include "input/MouseAndKeyboard.h"
#include "physics/Physics.h"
#include "pilot/Autopilot.h"
#include "readers/LevelReader.h"
#include "render/Graphics.h"
#include "world/Entity.h"
#include "world/Level.h"
#include "world/Sprite.h"

// What the studio works on: the game's objects and its round's state, which the game owns and
// keeps for as long as the studio lives.
struct StudioParts {
    const std::string& levelName;
    MouseAndKeyboard& keys;
    Graphics& graphics;
    const Physics& physics;
    Entity& robot;
    const Sprite& palettePicture;
    LevelReader& levelReader;
    Level& level;
    TileEditor& editor;
    // The round: crashes so far, whether a new one is due, whether the welcome picture shows,
    // the timer's whole seconds when it began, the climb rule's accumulator.
    int32_t& hasCollided;
    bool& restartGame;
    bool& showWelcomeScreen;
    int32_t& roundStart;
    float& climbAccumulator;
    // The frames' pace and the clock it keeps its deadlines on; the round's clock.
    const FramePacer& pacer;
    const std::function<uint32_t()>& clock;
    const std::function<uint32_t()>& roundClock;
};

// The level studio (--edit) within the game's frame: Tab's edit view and the round's clock
// standing still behind it, Enter's rounds from a start column played from the level as edited,
// the live proof and its way (W), the pilot at the controls (A), the unsaved mark in the
// caption and a quit that asks first while edits are unsaved. The game calls it at the points of
// its frame (FrameMode) when it is on; switched off, it stays closed and the game calls none.
class Studio final : public FrameMode {
public:
    // Where the studio's proof has no thread of its own and no pace leaves it time, it flies
    // for this long after each frame.
    static constexpr uint32_t kProofSliceMs = 2;

    const bool on;

    QuitGuard quitGuard;
    // The studio's live proof of the level and the way it found (W shows it), and the pilot
    // that flies the round when A hands it the controls.
    editor::LiveWay way;
    pilot::Autopilot autopilot;
    // F's fill of the level's empty columns, at the grade G steps.
    editor::LiveFill fill;
    int32_t startColumn = 0;  // the studio's rounds begin with this column of the level

    // Switched on, opens the game's level in the studio: the editor in its studio ways, the
    // caption, the first proof. The game has read its level before.
    Studio(bool on, const StudioParts& parts);

    // After the frame's scan: a quit refused while edits are unsaved, Tab, Enter in the edit
    // view, W, A, F, G and the page's requests. Returns false when the round must not move in this
    // frame.
    bool takeKeys() override;

    // The live proof after this frame's editing: a new proof after an edit, the verdict when it
    // comes, and where the pilot flies, a new way after an edit; a fill that has come, put into
    // the level as one step.
    void followTheEdits() override;

    // The input of the round's frame: the player's, or the pilot's while it has the controls.
    bool climbing(bool player) override;

    // Whether the frame ends the game at once for a quit asked at once (`requested`: Alt with
    // F4, joystick button 6). In the studio one press asks once, however long the keys are
    // held, and is refused while edits are unsaved.
    bool quitsAtOnce(bool requested) override;

    // After the editor's text: the verdict in the status corner; the caption's unsaved mark.
    void queueStatus() override;

    // Draws the edit view in place of the round while it is shown: the cave on whole tiles from
    // the view's column and the robot where it waits in it. Returns false when it is not shown.
    bool drawView() override;
    // Over the level: the way, while W shows it, then the editor's studio marks.
    void drawMarks() override;

    // A new round: the level as edited, put back at its start for a round from startColumn, the
    // pilot at the controls if A asked for it. Returns false, doing nothing, when the studio is
    // off.
    bool beginRound() override;

    // The proof's share of the frame's pause where it has no thread of its own: what is left of
    // `pauseMs` for the sleep, of which the frame's own sleep is `frameSleepMs`.
    uint32_t proofsTurn(uint32_t pauseMs, uint32_t frameSleepMs) override;

    // The window's caption: the game's name, the level's, and " *" while it is unsaved.
    static std::string caption(const std::string& levelName, bool unsaved);

private:
    // Whether a quit asked for now may go ahead; if not, says why.
    bool quitAllowed();
    void showEditView();
    void resumeRound();
    // F: a fill of the level's empty columns begins; pressed again right after a fill, another
    // variant of the same fill.
    void startFill();
    void takeFill();
    // The page's New cave: the whole level filled at `grade` and played at once.
    void startNewCave(pilot::Grade grade);

    StudioParts game_;
    KeyPresses presses_;
    uint32_t pausedAt_ = 0;           // when the edit view stopped the round's clock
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
