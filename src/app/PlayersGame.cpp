/*
 * Runs the player's game one frame at a time around a Scene. The constructor lists the caves,
 * marks the one whose name matches the scene's level, and starts a background proof of the first
 * cave. Each frame scans input, lets takeKeys decide whether the round moves, steps the round,
 * counts its frames in roundStepped and ends it on a crash, then draws. When a restart is due,
 * draw plays the countdown. Grading is a chain: takeGrade, run every frame from takeKeys, collects
 * a finished proof, moves grading_ on and calls gradeNext to start the next cave, until grading_
 * is past the last cave.
 */
#include "app/PlayersGame.h"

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

using input::Action;

namespace {

// The level's cells as a round begins, without pictures and without a word on any output: what
// the proof flies.
Level levelToProve(const std::string& name) {
    // The reader's problems are swallowed, so proving a cave prints nothing beside the round lines
    // on standard output.
    TileReader tiles;
    tiles.problems = [](const ReadProblem&) {};
    Level level(playfield::kLevelRows, playfield::kLevelColumns, tiles);
    readLevel(name, level, LevelReading{});
    return level;
}

// The welcome panel's lines of keys, from the player's game's table: each key's names and what
// it does, as many to a line as fit.
std::vector<std::string> keyLines(int32_t width) {
    // The list starts with one empty line, so lines.back() always exists and the first part goes
    // onto it without a leading comma.
    std::vector<std::string> lines(1);
    for (const input::Binding& binding : input::kPlayBindings) {
        // Bindings whose caps are empty are left off the panel.
        if (*binding.caps == '\0') {
            continue;
        }
        const std::string part = std::string(binding.keys) + ": " + binding.picture;
        std::string& line = lines.back();
        // The 2 counts the ", " joining a part to the line. For example, with width 68, a
        // 60-character line and a 10-character part give 72, so the part starts a new line. A part
        // longer than the width still goes onto an empty line.
        if (!line.empty() && static_cast<int32_t>(line.size() + 2 + part.size()) > width) {
            lines.push_back(part);
        } else {
            line += (line.empty() ? "" : ", ") + part;
        }
    }
    return lines;
}

}  // namespace

PlayersGame::PlayersGame(std::string levelName, const std::string& bestFile, play::Bests::Warn warn,
                         Round::Clock roundClock)
    : scene(std::move(levelName), SceneChoices{"welcomeScreen", false, true},
            std::move(roundClock)),
      actions(input::kPlayBindings),
      listening_(input::kPlayBindings),
      bests_(bestFile, std::move(warn)),
      large_(0, kDistanceScale),
      title_(0, kNameScale) {
    // If no cave matches the scene's level name, chosen_ stays at 0.
    for (const std::string& name : play::caveNames(play::levelFolders(), scene.levelName)) {
        Cave cave;
        cave.name = name;
        if (name == scene.levelName) {
            chosen_ = caves_.size();
        }
        caves_.push_back(std::move(cave));
    }
    gradeNext();
}

PlayersGame::~PlayersGame() = default;

bool PlayersGame::runFrame() {
    scene.beginFrame();
    scene.scanInput(actions);
    // Keys are taken before the round steps, so a pause or the welcome picture stops the step in
    // this same frame.
    const bool roundMoves = takeKeys();
    scene.outlineToggle(actions);
    Round& round = scene.round;
    if (roundMoves) {
        // The jet's cue follows Space in every playing frame.
        const bool climbing = actions.held(Action::Climb);
        // A crashed round sends no climb cue.
        if (!round.crashed() && cues.climb) {
            cues.climb(climbing);
        }
        round.step(scene.physics, climbing, actions.held(Action::Start));
        roundStepped();
    }
    scene.debugToggle(actions);
    // A quit at once leaves before anything is drawn or paced.
    if (actions.held(Action::QuitNow)) {
        return false;
    }
    // The pause word is only queued here; draw's blitText puts it on the screen.
    if (paused_) {
        Font& font = scene.graphics.fonts[0];
        const play_text::At at = play_text::paused(font.dst.w);
        font.print("Paused", at.x, at.y);
    }
    queueCrashLine();
    draw();
    const uint32_t rest = scene.frameRest();
    // The caves' grading where it has no thread of its own.
    if (grader_.busy()) {
        grader_.work(1);
    }
    scene.endFrame(rest);
    return true;
}

bool PlayersGame::takeKeys() {
    takeGrade();
    if (scene.showWelcomeScreen) {
        // Adding size - 1 before the modulo steps back without going below zero. With 3 caves and
        // chosen_ 0 this gives (0+3-1)%3 = 2, the last cave.
        if (!caves_.empty() && actions.pressed(Action::CaveBack)) {
            choose((chosen_ + caves_.size() - 1) % caves_.size());
        } else if (!caves_.empty() && actions.pressed(Action::CaveForward)) {
            choose((chosen_ + 1) % caves_.size());
        }
        // Behind the welcome picture no round is played.
        return false;
    }
    // M and F11 hold everywhere beyond the welcome picture: between rounds, in the countdown's
    // frame and in a round.
    if (actions.pressed(Action::Mute) && cues.mute) {
        cues.mute();
    }
    if (actions.pressed(Action::FullScreen)) {
        scene.graphics.toggleFullScreen();
    }
    // While the restart is due, the round stands until draw has run the countdown.
    if (scene.round.restartDue()) {
        return false;
    }
    if (roundUnderWay()) {
        if (paused_ && actions.pressed(Action::Pause)) {
            goOn();
        } else if (!paused_ &&
                   (actions.pressed(Action::Pause) || actions.focusLost() || pauseAtStart_)) {
            pauseRound();
        }
    }
    // The flag from the countdown counts for one frame only. If no round is under way in that
    // frame, it is dropped.
    pauseAtStart_ = false;
    return !paused_;
}

void PlayersGame::roundStepped() {
    // roundOver_ makes endRound run once per round. The frame that crashes is still counted before
    // the round ends.
    if (roundOver_ || scene.showWelcomeScreen || scene.round.restartDue()) {
        return;
    }
    frames_ += 1;
    if (scene.round.crashed()) {
        endRound();
    }
}

bool PlayersGame::queueCrashLine() {
    if (!scene.round.crashed()) {
        return false;
    }
    Font& font = scene.graphics.fonts[0];
    const int32_t g = font.dst.w;
    // The text was made in endRound, and its length centres it.
    const play_text::At at = play_text::crashed(g, static_cast<int32_t>(crashedText_.size()));
    const round_text::At pressEnter = round_text::pressEnter(g);
    font.print(crashedText_.c_str(), at.x, at.y);
    font.print("Press Enter to restart.", pressEnter.x, pressEnter.y);
    return true;
}

void PlayersGame::draw() {
    if (scene.showWelcomeScreen) {
        scene.drawWelcomeFrame(actions, [this] { drawOverWelcome(); });
        return;
    }
    Graphics& graphics = scene.graphics;
    Round& round = scene.round;
    // The whole screen is cleared, then the level, the robot and the distance are drawn over it in
    // that order, and flip shows the result.
    graphics.flush(0, 0, Scene::kScreenWidth, Scene::kScreenHeight, graphics.spriteSurfaces[0]);
    graphics.blitLevel(&round.level());
    graphics.blit(&round.robot());
    drawDistance();
    graphics.blitText();
    graphics.flip();
    if (round.restartDue()) {
        // The counters are reset before the countdown, so its first frames show no old distance or
        // pause.
        beginRound();
        if (!scene.restartSequence(nullptr, [this](int32_t n) { return countdownStep(n); })) {
            // A quit during the countdown becomes the keyboard's quit, which quitRequested reports
            // so that the frame loop ends.
            scene.input.keyboard.quit = true;
        }
    }
}

void PlayersGame::drawOverWelcome() {
    Graphics& graphics = scene.graphics;
    const play_text::Box box = play_text::cavePanel();
    graphics.fillBox(box.x, box.y, box.w, box.h, graphics.mapColor(70, 64, 132));
    // A second fill, 2 pixels in on each side, leaves a 2-pixel border in the first colour.
    graphics.fillBox(box.x + 2, box.y + 2, box.w - 4, box.h - 4, graphics.mapColor(22, 21, 52));
    if (caves_.empty()) {
        return;
    }
    Font& font = graphics.fonts[0];
    Font& marked = graphics.fonts[1];
    const int32_t g = font.dst.w;
    const Cave& cave = caves_[chosen_];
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

    const std::string best = bests_.has(cave.name)
                                 ? "Your best: " + play::columnsText(bests_.best(cave.name))
                                 : std::string("Your best: none yet");
    const play_text::At bestAt = play_text::caveBest(g, static_cast<int32_t>(best.size()));
    font.print(best.c_str(), bestAt.x, bestAt.y);

    // Built once on the first drawing, because it comes from a fixed table of bindings.
    static const std::vector<std::string> kKeyLines = keyLines(play_text::kKeyLineWidth);
    int32_t line = 0;
    for (const std::string& keys : kKeyLines) {
        const play_text::At at = play_text::playKeys(g, static_cast<int32_t>(keys.size()), line++);
        font.print(keys.c_str(), at.x, at.y);
    }
    graphics.blitText();
}

void PlayersGame::drawDistance() {
    // Written again only when it changes: a steady frame makes no text of its own.
    if (const int32_t columns = columnsFlown(); columns != distanceShown_) {
        distanceShown_ = columns;
        distanceText_ = play::columnsText(columns);
    }
    const play_text::At at = play_text::distance(scene.graphics.fonts[0].dst.w);
    large_.draw(scene.graphics, distanceText_, at.x, at.y);
}

void PlayersGame::beginRound() {
    frames_ = 0;
    // The round number wraps instead of overflowing.
    round_ = wrappingAdd(round_, 1);
    roundOver_ = false;
    paused_ = false;
    pauseAtStart_ = false;
}

bool PlayersGame::countdownStep(int32_t number) {
    if (cues.count) {
        cues.count(number);
    }
    const uint32_t ms = Scene::kCountdownStepMs;
    for (uint32_t waited = 0; waited < ms;) {
        // The step is cut into slices of at most kCountdownSliceMs, with the last slice shorter. A
        // 25 ms step, for example, would wait 10, 10, then 5.
        const uint32_t slice = ms - waited < kCountdownSliceMs ? ms - waited : kCountdownSliceMs;
        scene.pause(slice);
        waited += slice;
        // Everything that came meanwhile: a quit ends the game now; Enter and the rest are
        // taken as the frame takes them, and so do nothing more.
        // The frame's own actions see the keys as the next frame finds them.
        while (SDL_PollEvent(nullptr) != 0) {
            scene.scanInput(listening_);
            if (listening_.focusLost()) {
                // The round that follows starts paused: takeKeys reads this flag in its first
                // frame.
                pauseAtStart_ = true;
            }
            if (scene.input.keyboard.quit || listening_.held(Action::QuitNow)) {
                return false;
            }
        }
    }
    return true;
}

int32_t PlayersGame::columnsFlown() const {
    return play::columnsFlown(frames_);
}

void PlayersGame::finishGrading() {
    // Each pass waits for the proof under way. takeGrade then stores it and starts the next one,
    // until grading_ is past the last cave.
    while (grading_ < caves_.size()) {
        grader_.finish();
        takeGrade();
    }
}

std::string PlayersGame::gradeWords(const Cave& cave) {
    // The checks run in order: unproven, impassable, passable without a person's grade, then the
    // full grade.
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

void PlayersGame::choose(size_t index) {
    chosen_ = index;
    // The next round plays the cave chosen here.
    scene.levelName = caves_[index].name;
}

void PlayersGame::gradeNext() {
    if (grading_ >= caves_.size()) {
        return;
    }
    // The cave is read fresh from its file, as a round would begin it.
    const Level level = levelToProve(caves_[grading_].name);
    proof_ = std::make_shared<pilot::LevelProof>(scene.physics, scene.round.robot(), level);
    std::shared_ptr<pilot::LevelProof> proof = proof_;
    // The job holds its own copy of the shared pointer, so the proof stays alive while the job
    // runs even after proof_ is reset.
    grader_.start([proof](int32_t frames) { return proof->advance(frames); });
}

void PlayersGame::takeGrade() {
    // Only a finished job is taken. Until then, the cave keeps showing as being worked out.
    if (grading_ >= caves_.size() || !grader_.takeDone()) {
        return;
    }
    Cave& cave = caves_[grading_];
    const pilot::ProofResult& result = proof_->result();
    cave.proven = true;
    cave.passable = result.passable;
    cave.person = result.person;
    // The result is copied into the cave before the proof is released.
    proof_.reset();
    grading_ += 1;
    gradeNext();
}

void PlayersGame::pauseRound() {
    paused_ = true;
    // Pausing the round's clock keeps the paused time out of the round.
    scene.round.pauseClock();
    // The round stands: no climb until it goes on.
    if (cues.climb) {
        cues.climb(false);
    }
}

void PlayersGame::goOn() {
    paused_ = false;
    // The round's clock stood still while it was paused.
    scene.round.resumeClock();
}

void PlayersGame::endRound() {
    roundOver_ = true;
    paused_ = false;
    const int32_t columns = columnsFlown();
    const std::string& level = scene.levelName;
    // Whether a best existed is read before take stores this round. A cave's first round therefore
    // sets a best but sends no newBest cue.
    const bool hadBest = bests_.has(level);
    const bool beyond = bests_.take(level, columns);
    const int32_t best = bests_.best(level);
    // The message uses the best as it stands after this round, so it may be this very round.
    crashedText_ = play::crashedText(columns, best);
    std::cout << play::roundLine(round_, columns, best) << std::endl;
    if (cues.crash) {
        cues.crash();
    }
    if (beyond && hadBest && cues.newBest) {
        cues.newBest();
    }
}

bool PlayersGame::roundUnderWay() const {
    return !scene.showWelcomeScreen && !scene.round.restartDue() && !scene.round.crashed();
}

void playThrough(PlayCues& cues, audio::Sound& sound) {
    // Each cue holds the sound by reference, so the sound must outlive any call through these
    // cues.
    cues.climb = [&sound](bool held) { sound.thrust(held); };
    cues.crash = [&sound] { sound.crash(); };
    cues.count = [&sound](int32_t number) { sound.countdownStep(number); };
    cues.newBest = [&sound] { sound.newBest(); };
    cues.mute = [&sound] { sound.toggleMute(); };
}
