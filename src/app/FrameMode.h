#pragma once

#include <cstdint>

// What a mode of the game adds at the points of its frame, in the order the frame reaches them.
// The game as the player first meets it is the mode that adds nothing: each point leaves the
// frame as it is.
class FrameMode {
public:
    FrameMode() = default;
    FrameMode(const FrameMode&) = delete;
    FrameMode& operator=(const FrameMode&) = delete;
    virtual ~FrameMode() = default;

    // After the frame's scan, before the editor acts. Returns false when the round must not
    // move in this frame.
    virtual bool takeKeys() { return true; }

    // After the editor has acted on this frame's input.
    virtual void followTheEdits() {}

    // The input of the round's frame, given the player's.
    virtual bool climbing(bool player) { return player; }

    // Whether the frame ends the game at once for a quit asked at once (`requested`: Alt with
    // F4, joystick button 6).
    virtual bool quitsAtOnce(bool requested) { return requested; }

    // After the editor's text is queued.
    virtual void queueStatus() {}

    // Draws a view of the mode's own in place of the round's level and robot. Returns false
    // when it has none to show: the round is drawn.
    virtual bool drawView() { return false; }
    // Over the level and the robot, before the text.
    virtual void drawMarks() {}

    // A new round, in place of reading the level's file again. Returns false when the round
    // begins as the game begins it.
    virtual bool beginRound() { return false; }

    // The frame's pause, `pauseMs`, of which the frame's own sleep is `frameSleepMs`: what is
    // left of it for the sleep after the mode's work.
    virtual uint32_t proofsTurn(uint32_t pauseMs, uint32_t frameSleepMs) {
        (void)frameSleepMs;
        return pauseMs;
    }
};
