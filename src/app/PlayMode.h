#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameMode.h"
#include "app/FramePacer.h"
#include "input/KeyPresses.h"
#include "input/MouseAndKeyboard.h"
#include "jobs/Background.h"
#include "physics/Physics.h"
#include "pilot/Grade.h"
#include "play/BestFile.h"
#include "render/Graphics.h"
#include "render/LargeText.h"
#include "world/Entity.h"

namespace pilot {
class LevelProof;
}

// What the player's game works on: the game's objects and its round's state, which the game
// owns and keeps for as long as the mode lives.
struct PlayParts {
    std::string& levelName;  // the cave chosen on the welcome picture is played from here on
    MouseAndKeyboard& keys;
    Graphics& graphics;
    const Physics& physics;
    const Entity& robot;
    // The round: crashes so far, whether a new one is due, whether the welcome picture shows,
    // the timer's whole seconds when it began.
    int32_t& hasCollided;
    bool& restartGame;
    bool& showWelcomeScreen;
    int32_t& roundStart;
    const std::function<uint32_t()>& roundClock;
    // The frame's scan of the keyboard, the mouse and the joystick, and whether what it took
    // asks to leave at once (Alt with F4, joystick button 6).
    std::function<void()> scan;
    std::function<bool()> quitAtOnceAsked;
};

// The moments of the player's game that a sound could follow. Each is left empty until
// something listens.
struct PlayCues {
    std::function<void(bool held)> climb;       // every playing frame: whether Space is held;
                                                // false as the round pauses
    std::function<void()> crash;                // the round's crash
    std::function<void(int32_t number)> count;  // each number of the countdown, as it shows
    std::function<void()> newBest;              // a round beyond the cave's best so far
    std::function<void()> mute;                 // M: the sound off, or on again
};

namespace audio {
class Sound;
}
// The cues played as the sound's effects: the jet while Space is held, the crash, the
// countdown's ticks, a new best, and M for silence.
void playThrough(PlayCues& cues, audio::Sound& sound);

// The player's game (--play) within the game's frame: no editor in the way, a console that
// writes one line per round, the distance of the round in large figures and the best of each
// cave kept between games, a choice of cave on the welcome picture with its grade for a person,
// a pause (P, or the window losing the focus) and a countdown that hears a quit.
class PlayMode final : public FrameMode {
public:
    // The countdown listens for a quit this often.
    static constexpr uint32_t kCountdownSliceMs = 10;
    // The distance's figures, this many times the font's size.
    static constexpr int32_t kDistanceScale = 4;
    // The chosen cave's name on the welcome picture, this many times.
    static constexpr int32_t kNameScale = 3;

    // A cave to choose: its name, and once the proof is in, whether --check calls it passable
    // and its grade for a person.
    struct Cave {
        std::string name;
        bool proven = false;
        bool passable = false;
        pilot::PersonVerdict person;
    };

    const bool on;
    PlayCues cues;

    // Switched on: reads the bests, lists the caves and starts grading them beside the game.
    // `bestFile` is where the bests are kept ("" keeps them for this game only); `warn` says
    // what goes wrong with it, once.
    PlayMode(bool on, const PlayParts& parts, const std::string& bestFile, play::Bests::Warn warn);
    ~PlayMode() override;

    bool editorShown() const override { return false; }
    bool reportsStatus() const override { return false; }
    bool takeKeys() override;
    bool climbing(bool player) override;
    void roundStepped() override;
    void queueStatus() override;
    bool queueCrashText() override;
    void drawOverWelcome() override;
    void drawMarks() override;
    bool beginRound() override;
    bool countdownStep(int32_t number, uint32_t ms,
                       const std::function<void(uint32_t)>& pause) override;
    uint32_t proofsTurn(uint32_t pauseMs, uint32_t frameSleepMs) override;

    // What the mode knows, for whoever shows or tests it.
    const std::vector<Cave>& caves() const { return caves_; }
    size_t chosen() const { return chosen_; }
    bool paused() const { return paused_; }
    int32_t columnsFlown() const;  // the round's distance so far
    int32_t round() const { return round_; }
    const play::Bests& bests() const { return bests_; }
    // Waits until every cave is graded (tests).
    void finishGrading();

    // The words the welcome picture shows for a cave's grade.
    static std::string gradeWords(const Cave& cave);

private:
    void choose(size_t index);
    void gradeNext();
    void takeGrade();
    void pause();
    void goOn();
    void endRound();
    bool roundUnderWay() const;

    PlayParts game_;
    play::Bests bests_;
    KeyPresses presses_;
    LargeText large_;
    LargeText title_;
    std::vector<Cave> caves_;
    size_t chosen_ = 0;
    jobs::Background grader_;
    std::shared_ptr<pilot::LevelProof> proof_;
    size_t grading_ = 0;  // the cave the proof under way is of; past the last when all are in
    int64_t frames_ = 0;  // playing frames of the round
    int32_t round_ = 0;
    bool roundOver_ = false;
    std::string crashedText_;     // the crash's message, made as the round ends
    int32_t distanceShown_ = -1;  // the distance `distanceText_` says
    std::string distanceText_;
    bool paused_ = false;
    bool pauseAtStart_ = false;  // the focus went during the countdown
    uint32_t pausedAt_ = 0;
};
