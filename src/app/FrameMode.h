#pragma once

#include <cstdint>
#include <functional>

// What a mode of the game adds at the points of its frame, in the order the frame reaches them.
// The game as the player first meets it is the mode that adds nothing: each point leaves the
// frame as it is.
class FrameMode {
public:
    FrameMode() = default;
    FrameMode(const FrameMode&) = delete;
    FrameMode& operator=(const FrameMode&) = delete;
    virtual ~FrameMode() = default;

    // Whether the tile editor is in the frame: the mouse edits the cave, the cell under the
    // pointer is marked and named, the brush and the round's seconds are shown. Asked once, as
    // the game is built.
    virtual bool editorShown() const { return true; }

    // Whether standard output carries the status block, on a terminal cleared before each one,
    // and the game's lines as it loads and ends.
    virtual bool reportsStatus() const { return true; }

    // After the frame's scan, before the editor acts. Returns false when the round must not
    // move in this frame.
    virtual bool takeKeys() { return true; }

    // After the editor has acted on this frame's input.
    virtual void followTheEdits() {}

    // After the round's frame, played or ended by a crash in it.
    virtual void roundStepped() {}

    // The input of the round's frame, given the player's.
    virtual bool climbing(bool player) { return player; }

    // Whether the frame ends the game at once for a quit asked at once (`requested`: Alt with
    // F4, joystick button 6).
    virtual bool quitsAtOnce(bool requested) { return requested; }

    // After the editor's text is queued.
    virtual void queueStatus() {}

    // The crash's message in place of the game's. Returns false when the game's is queued.
    virtual bool queueCrashText() { return false; }

    // Over the welcome picture, before it shows.
    virtual void drawOverWelcome() {}

    // Draws a view of the mode's own in place of the round's level and robot. Returns false
    // when it has none to show: the round is drawn.
    virtual bool drawView() { return false; }
    // Over the level and the robot, before the text.
    virtual void drawMarks() {}

    // A new round, in place of reading the level's file again. Returns false when the round
    // begins as the game begins it.
    virtual bool beginRound() { return false; }

    // One number of the countdown, `number`, is up; `pause` waits `ms` as the game waits. Returns
    // false when the game must end at once instead of counting on.
    virtual bool countdownStep(int32_t number, uint32_t ms,
                               const std::function<void(uint32_t)>& pause) {
        (void)number;
        pause(ms);
        return true;
    }

    // The frame's pause, `pauseMs`, of which the frame's own sleep is `frameSleepMs`: what is
    // left of it for the sleep after the mode's work.
    virtual uint32_t proofsTurn(uint32_t pauseMs, uint32_t frameSleepMs) {
        (void)frameSleepMs;
        return pauseMs;
    }
};
