#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "input/Actions.h"
#include "jobs/Background.h"
#include "pilot/Grade.h"
#include "play/BestFile.h"
#include "readers/LevelFiles.h"
#include "render/LargeText.h"

namespace pilot {
class LevelProof;
}
namespace audio {
class Sound;
}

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

// The cues played as the sound's effects: the jet while Space is held, the crash, the
// countdown's ticks, a new best, and M for silence.
void playThrough(PlayCues& cues, audio::Sound& sound);

// The player's game (--play): the round with no editor in the way, a console that writes one
// line per round, the distance of the round in large figures and the best of each cave kept
// between games, a choice of cave on the welcome picture with its grade for a person, a pause
// (P, or the window losing the focus) and a countdown that hears a quit. SDL_main holds one as a
// value; tests build their own and drive it frame by frame.
class PlayersGame {
public:
    // The player's game's pace, unless the command line asks for another.
    static constexpr int kFramesPerSecond = 60;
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

    Scene scene;
    input::Actions actions;
    PlayCues cues;

    // Reads the bests, lists the caves and starts grading them beside the game. `bestFile` is
    // where the bests are kept ("" keeps them for this game only); `warn` says what goes wrong
    // with it, once.
    PlayersGame(std::string levelName, const std::string& bestFile, play::Bests::Warn warn,
                Round::Clock roundClock = millisecondsSinceStart);
    ~PlayersGame();

    // The frame loop runs while this is false: Escape or the window's close button.
    bool quitRequested() const { return scene.input.keyboard.quit; }

    // Runs one frame. Returns false when the frame ended early because the player asked to
    // leave at once (Alt with F4, joystick button 6, or a quit during the countdown).
    bool runFrame();

    // Frees the images; standard output carries the rounds alone.
    void teardown() { scene.teardown(false); }

    // What the player's game knows, for whoever shows or tests it.
    const std::vector<Cave>& caves() const { return caves_; }
    size_t chosen() const { return chosen_; }
    bool paused() const { return paused_; }
    int32_t columnsFlown() const;  // the round's distance so far
    int32_t roundsBegun() const { return round_; }  // the number in "Round N: ..."
    const play::Bests& bests() const { return bests_; }
    // Waits until every cave is graded (tests).
    void finishGrading();
    // The crash's line with its distance and best, queued for the frame's drawing; false while
    // no round has crashed.
    bool queueCrashLine();
    // The drawing of one frame: the welcome picture with the cave choice over it, or the round
    // with its distance; then the flip, and the countdown of a new round when one is due.
    void draw();

    // The words the welcome picture shows for a cave's grade.
    static std::string gradeWords(const Cave& cave);

private:
    // After the frame's scan: the cave choice, M, F11, P and the lost focus. Returns false
    // when the round must not move in this frame.
    bool takeKeys();
    // After the round's frame: its playing frames counted, and its crash.
    void roundStepped();
    void drawOverWelcome();
    void drawDistance();
    // One number of the countdown: its cue, and its second, listening for a quit.
    bool countdownStep(int32_t number);
    void choose(size_t index);
    void gradeNext();
    void takeGrade();
    void pauseRound();
    void goOn();
    void beginRound();
    void endRound();
    bool roundUnderWay() const;

    // The countdown's ear for a quit between its frames.
    input::Actions listening_;
    play::Bests bests_;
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
};
