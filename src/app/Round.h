#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "physics/Physics.h"
#include "world/Entity.h"
#include "world/Level.h"

// One round of flight and everything it keeps: the robot and the level being flown, the climb
// rule's accumulator, the crash, whether a new round is due, and the round's clock, which counts
// whole seconds from the round's start and stands still while the round is paused. Every screen
// of the game flies its rounds through it; nothing else writes these.
class Round {
public:
    // The round's clock: SDL's timer in the game, the tests' own in theirs.
    using Clock = std::function<uint32_t()>;

    // The robot at its start and the level as read; a new round is due, as the game begins.
    Round(Entity robot, Level level, Clock clock);

    Entity& robot() { return robot_; }
    const Entity& robot() const { return robot_; }
    Level& level() { return level_; }
    const Level& level() const { return level_; }

    // One frame of the round: while it plays, the round's seconds are counted and the robot
    // flies a frame (climbing as asked), a push out of rock counting as the crash; once crashed,
    // `start` asks for a new round.
    void step(const Physics& physics, bool climbing, bool start);

    // The crash has happened; the round stands still until a new one begins.
    bool crashed() const { return hasCollided_ != 0; }
    // A new round is due at the end of a game frame.
    bool restartDue() const { return restartGame_; }
    // Asks for a new round, as Enter after a crash does.
    void askForRestart() { restartGame_ = true; }
    // The whole seconds the round has lasted, as the last playing frame counted them.
    int32_t seconds() const { return seconds_; }
    // The climb rule's accumulator: frames towards the next change of speed, never reset.
    float climbPhase() const { return climbAccumulator_; }
    // Where the climb rule stands; a round may begin in any phase (the pilot's starts, tests).
    void setClimbPhase(float phase) { climbAccumulator_ = phase; }

    // A new round begins: the robot back at its start, at rest, the crash forgotten. The level
    // is the caller's to read again or keep.
    void putRobotAtStart();
    void clearCrash() { hasCollided_ = 0; }
    // The round ends where it stands, as a crash ends it: nothing moves until a new round.
    void crash() { hasCollided_ = 1; }
    // The countdown before the round, from 3 down to 1: `step` shows each number and waits its
    // time, and may return false to end the game instead. Once it has counted down, the round's
    // seconds count from now and no new round is due. Returns whether it counted down.
    bool countDown(const std::function<bool(int32_t number)>& step);
    // The round's seconds count from now, and no new round is due.
    void startClock();

    // The clock the round's seconds count on from now on (tests give their own).
    void useClock(Clock clock) { clock_ = std::move(clock); }

    // The round's clock stops (a pause, the studio's edit view) and goes on again: the seconds
    // the round had stay as they were, whatever time passed in between.
    void pauseClock();
    void resumeClock();

private:
    Entity robot_;
    Level level_;
    Clock clock_;
    float climbAccumulator_ = 0.0f;
    int32_t hasCollided_ = 0;  // crashes this round: 0 while playing, 1 once crashed
    int32_t seconds_ = 0;      // whole seconds of the round so far
    int32_t roundStart_ = 0;   // the clock's whole seconds when the round began
    bool restartGame_ = true;  // a new round begins at the end of the next game frame
    uint32_t pausedAt_ = 0;    // when the clock stopped
};
