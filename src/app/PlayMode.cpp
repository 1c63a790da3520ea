/*
 * Turns the game into the player's game. On the welcome picture Left and Right cycle through the
 * caves found in the level folders, and each cave is proved in the background, one after another,
 * so its grade and the player's best can be shown. In a round the mode handles pausing and going
 * on, and counts frames to measure the columns flown. At a crash it keeps the best, prints a line
 * for the round and plays the cues. Proofs advance only in proofsTurn; takeGrade stores each
 * finished result and starts the next cave's proof. The cues are optional callbacks, and
 * playThrough ties them all to one Sound.
 */
#include "app/PlayMode.h"

#include <SDL.h>

#include <iostream>
#include <utility>

#include "app/PlayText.h"
#include "app/RoundText.h"
#include "audio/Sound.h"
#include "pilot/Proof.h"
#include "play/CaveList.h"
#include "play/Distance.h"
#include "readers/LevelReader.h"
#include "readers/TileReader.h"
#include "world/Playfield.h"
#include "world/Wrapping.h"

namespace {

// Printed on the welcome panel one line each, placed by play_text::playKeys with the line's index.
constexpr const char* kPlayKeys[] = {
    "Space climbs, P pauses and goes on, Escape quits",
    "Enter starts the cave; after a crash, a new round",
};

// The level's cells as a round begins, without pictures and without a word on any output: what
// the proof flies.
Level levelToProve(const std::string& name) {
    TileReader tiles;
    tiles.problems = [](const ReadProblem&) {};
    Level level(playfield::kLevelRows, playfield::kLevelColumns, tiles);
    readLevel(name, level, LevelReading{});
    return level;
}

}  // namespace

// With `on` false the mode gets an empty best file name, reads no folder and holds no caves;
// chosen_ is set here only when the starting level is among the caves found.
PlayMode::PlayMode(bool on, const PlayParts& parts, const std::string& bestFile,
                   play::Bests::Warn warn)
    : on(on),
      game_(parts),
      bests_(on ? bestFile : std::string(), std::move(warn)),
      large_(0, kDistanceScale),
      title_(0, kNameScale) {
    if (!on) {
        return;
    }
    for (const std::string& name : play::caveNames(play::levelFolders(), game_.levelName)) {
        Cave cave;
        cave.name = name;
        if (name == game_.levelName) {
            chosen_ = caves_.size();
        }
        caves_.push_back(std::move(cave));
    }
    // Starts the first cave's proof; each later one is started by takeGrade when the one before is
    // done.
    gradeNext();
}

PlayMode::~PlayMode() = default;

bool PlayMode::takeKeys() {
    presses_.update(game_.keys);
    takeGrade();
    if (game_.showWelcomeScreen) {
        // Adding size - 1 before the modulo steps left without going below zero: with 3 caves,
        // from index 0 it gives (0 + 2) % 3 = 2, the last cave.
        if (!caves_.empty() && presses_.pressed(KEY_LEFT)) {
            choose((chosen_ + caves_.size() - 1) % caves_.size());
        } else if (!caves_.empty() && presses_.pressed(KEY_RIGHT)) {
            choose((chosen_ + 1) % caves_.size());
        }
        // Behind the welcome picture no round is played.
        return false;
    }
    // M and F11 hold everywhere beyond the welcome picture: between rounds, in the countdown's
    // frame and in a round.
    if (presses_.pressed(KEY_M) && cues.mute) {
        // M mutes only when a mute cue has been set; without one the key does nothing.
        cues.mute();
    }
    if (presses_.pressed(KEY_F11)) {
        game_.graphics.toggleFullScreen();
    }
    // While a new round is being set up, P and a lost focus do nothing and the round does not
    // move.
    if (game_.restartGame) {
        return false;
    }
    if (roundUnderWay()) {
        if (paused_ && presses_.pressed(KEY_P)) {
            goOn();
        } else if (!paused_ && (presses_.pressed(KEY_P) || game_.keys.focusLost || pauseAtStart_)) {
            pause();
        }
    }
    pauseAtStart_ = false;
    // False while paused, so the round stands still for as long as the pause lasts.
    return !paused_;
}

bool PlayMode::climbing(bool player) {
    if (cues.climb) {
        cues.climb(player);
    }
    return player;
}

void PlayMode::roundStepped() {
    // Frames count only in a round still flying, so after a crash the distance stays at the
    // crash's value until the next round begins.
    if (roundOver_ || game_.showWelcomeScreen || game_.restartGame) {
        return;
    }
    frames_ += 1;
    if (game_.hasCollided != 0) {
        endRound();
    }
}

void PlayMode::queueStatus() {
    if (!paused_) {
        return;
    }
    Font& font = game_.graphics.fonts[0];
    const play_text::At at = play_text::paused(font.dst.w);
    font.print("Paused", at.x, at.y);
}

bool PlayMode::queueCrashText() {
    if (game_.hasCollided == 0) {
        // True even without a crash, so this mode never lets the game queue its own crash text.
        return true;
    }
    Font& font = game_.graphics.fonts[0];
    const int32_t g = font.dst.w;
    const play_text::At at = play_text::crashed(g, static_cast<int32_t>(crashedText_.size()));
    const round_text::At pressEnter = round_text::pressEnter(g);
    font.print(crashedText_.c_str(), at.x, at.y);
    font.print("Press Enter to restart.", pressEnter.x, pressEnter.y);
    return true;
}

void PlayMode::drawOverWelcome() {
    Graphics& graphics = game_.graphics;
    const play_text::Box box = play_text::cavePanel();
    // A light border two pixels wide around a dark panel: the inner box is the outer one set in by
    // 2 on every side.
    graphics.fillBox(box.x, box.y, box.w, box.h, graphics.mapColor(70, 64, 132));
    graphics.fillBox(box.x + 2, box.y + 2, box.w - 4, box.h - 4, graphics.mapColor(22, 21, 52));
    if (caves_.empty()) {
        return;
    }
    Font& font = graphics.fonts[0];
    Font& marked = graphics.fonts[1];
    const int32_t g = font.dst.w;
    const Cave& cave = caves_[chosen_];
    // chosen_ + 1 counts from 1 for the player, so index 0 reads as Cave 1 of N.
    const std::string heading = "Cave " + std::to_string(chosen_ + 1) + " of " +
                                std::to_string(caves_.size()) + ": Left and Right choose";
    const play_text::At headingAt = play_text::caveHeading(g, static_cast<int32_t>(heading.size()));
    font.print(heading.c_str(), headingAt.x, headingAt.y);

    const std::string name = "< " + cave.name + " >";
    const play_text::At nameAt =
        play_text::caveName(g, static_cast<int32_t>(name.size()), kNameScale);
    title_.draw(graphics, name, nameAt.x, nameAt.y);

    const std::string grade = gradeWords(cave);
    const play_text::At gradeAt = play_text::caveGrade(g, static_cast<int32_t>(grade.size()));
    (cave.proven && !cave.passable ? marked : font).print(grade.c_str(), gradeAt.x, gradeAt.y);

    // A cave with no best kept yet shows none yet, not a distance.
    const std::string best = bests_.has(cave.name)
                                 ? "Your best: " + play::columnsText(bests_.best(cave.name))
                                 : std::string("Your best: none yet");
    const play_text::At bestAt = play_text::caveBest(g, static_cast<int32_t>(best.size()));
    font.print(best.c_str(), bestAt.x, bestAt.y);

    int32_t line = 0;
    for (const char* keys : kPlayKeys) {
        const std::string text = keys;
        const play_text::At at = play_text::playKeys(g, static_cast<int32_t>(text.size()), line++);
        font.print(keys, at.x, at.y);
    }
    // The queued text is drawn at once, over the welcome picture.
    graphics.blitText();
}

void PlayMode::drawMarks() {
    // Written again only when it changes: a steady frame makes no text of its own.
    if (const int32_t columns = columnsFlown(); columns != distanceShown_) {
        distanceShown_ = columns;
        distanceText_ = play::columnsText(columns);
    }
    const play_text::At at = play_text::distance(game_.graphics.fonts[0].dst.w);
    large_.draw(game_.graphics, distanceText_, at.x, at.y);
}

bool PlayMode::beginRound() {
    frames_ = 0;
    // round_ numbers the rounds for the line printed at each crash.
    round_ = wrappingAdd(round_, 1);
    roundOver_ = false;
    paused_ = false;
    pauseAtStart_ = false;
    // The round is read from its file, as the game reads it.
    return false;
}

bool PlayMode::countdownStep(int32_t number, uint32_t ms,
                             const std::function<void(uint32_t)>& pause) {
    if (cues.count) {
        cues.count(number);
    }
    // The wait is cut into slices of at most kCountdownSliceMs, with the last one taking what is
    // left, so that events are looked at between slices.
    for (uint32_t waited = 0; waited < ms;) {
        const uint32_t slice = ms - waited < kCountdownSliceMs ? ms - waited : kCountdownSliceMs;
        pause(slice);
        waited += slice;
        // Everything that came meanwhile: a quit ends the game now; Enter and the rest are
        // taken as the frame takes them, and so do nothing more.
        while (SDL_PollEvent(nullptr) != 0) {
            game_.scan();
            if (game_.keys.focusLost) {
                // A focus lost during the countdown pauses the round as soon as it begins, through
                // pauseAtStart_.
                pauseAtStart_ = true;
            }
            if (game_.keys.quit || game_.quitAtOnceAsked()) {
                // The quit flag is set so that the frame loop ends as well, not only the
                // countdown.
                game_.keys.quit = true;
                return false;
            }
        }
    }
    return true;
}

uint32_t PlayMode::proofsTurn(uint32_t pauseMs, uint32_t frameSleepMs) {
    (void)frameSleepMs;
    // Proof work happens only while a proof runs; the frame's pause is returned unchanged, so the
    // work's time is not taken out of it.
    if (grader_.busy()) {
        grader_.work(1);
    }
    return pauseMs;
}

int32_t PlayMode::columnsFlown() const {
    return play::columnsFlown(frames_);
}

void PlayMode::finishGrading() {
    // Each pass finishes the current proof, and takeGrade stores it and starts the next, so
    // grading_ climbs to the number of caves.
    while (grading_ < caves_.size()) {
        grader_.finish();
        takeGrade();
    }
}

std::string PlayMode::gradeWords(const Cave& cave) {
    // The checks go in order: not yet proved, then not passable, then passable without a grade for
    // a person, then the grade with how many of the person's flights get through.
    if (!cave.proven) {
        return "Grade: being worked out...";
    }
    if (!cave.passable) {
        return "Not passable: no flight gets through";
    }
    if (!cave.person.graded) {
        return "Passable";
    }
    return "Grade for a person: " + std::string(pilot::gradeName(cave.person.grade)) + ", " +
           std::to_string(cave.person.through) + " of " + std::to_string(pilot::kPersonFlights) +
           " flights get through";
}

void PlayMode::choose(size_t index) {
    chosen_ = index;
    // The game's level name follows the choice, so the next round reads that cave's file.
    game_.levelName = caves_[index].name;
}

void PlayMode::gradeNext() {
    if (grading_ >= caves_.size()) {
        return;
    }
    const Level level = levelToProve(caves_[grading_].name);
    // The proof is shared: proof_ reads its result, and the grader's callback holds its own copy,
    // so the proof lives for as long as either of them needs it.
    proof_ = std::make_shared<pilot::LevelProof>(game_.physics, game_.robot, level);
    std::shared_ptr<pilot::LevelProof> proof = proof_;
    grader_.start([proof](int32_t frames) { return proof->advance(frames); });
}

void PlayMode::takeGrade() {
    // Grades always belong to caves_[grading_]; nothing is taken once all the caves are graded, or
    // while the current proof is unfinished.
    if (grading_ >= caves_.size() || !grader_.takeDone()) {
        return;
    }
    Cave& cave = caves_[grading_];
    const pilot::ProofResult& result = proof_->result();
    cave.proven = true;
    cave.passable = result.passable;
    cave.person = result.person;
    proof_.reset();
    grading_ += 1;
    gradeNext();
}

void PlayMode::pause() {
    paused_ = true;
    pausedAt_ = game_.roundClock();
    // The round stands: no climb until it goes on.
    if (cues.climb) {
        cues.climb(false);
    }
}

void PlayMode::goOn() {
    paused_ = false;
    // The round's clock stood still while it was paused.
    game_.roundStart = wrappingAdd(
        game_.roundStart, static_cast<int32_t>(game_.roundClock() / 1000 - pausedAt_ / 1000));
}

void PlayMode::endRound() {
    roundOver_ = true;
    paused_ = false;
    const int32_t columns = columnsFlown();
    const std::string& level = game_.levelName;
    // Read before take, so a cave's first best ever plays no new-best cue.
    const bool hadBest = bests_.has(level);
    const bool beyond = bests_.take(level, columns);
    const int32_t best = bests_.best(level);
    crashedText_ = play::crashedText(columns, best);
    // The round's line goes to standard output, which this mode keeps for its rounds.
    std::cout << play::roundLine(round_, columns, best) << std::endl;
    if (cues.crash) {
        cues.crash();
    }
    if (beyond && hadBest && cues.newBest) {
        cues.newBest();
    }
}

bool PlayMode::roundUnderWay() const {
    // Under way from the end of the welcome picture and the restart sequence until a crash.
    return !game_.showWelcomeScreen && !game_.restartGame && game_.hasCollided == 0;
}

void playThrough(PlayCues& cues, audio::Sound& sound) {
    // Each cue holds the Sound by reference, so the Sound must outlive every use of the cues.
    cues.climb = [&sound](bool held) { sound.thrust(held); };
    cues.crash = [&sound] { sound.crash(); };
    cues.count = [&sound](int32_t number) { sound.countdownStep(number); };
    cues.newBest = [&sound] { sound.newBest(); };
    cues.mute = [&sound] { sound.toggleMute(); };
}
