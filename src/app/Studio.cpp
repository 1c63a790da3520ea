#include "app/Studio.h"

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/PageRequests.h"
#include "editor/EditorText.h"
#include "editor/LevelView.h"
#include "editor/MapStrip.h"
#include "readers/LevelWriter.h"
#include "readers/TileReader.h"
#include "render/GraphicsCanvas.h"
#include "world/Playfield.h"

using input::Action;

namespace {

// The cave as a level of the game's tiles with their pictures, in its own column order: each
// kind of tile read from its file once, so that a whole cave goes in within a frame.
Level pictured(const generator::Cave& cave, const Level& like, Graphics& graphics) {
    Level level(like.getRows(), like.getColumns(), like.reader);
    const TileImages images = tileImagesFrom(graphics);
    TileReader reader;
    std::map<TileType, Tile> read;
    for (int32_t row = 0; row < level.getRows() && row < generator::kRows; ++row) {
        for (int32_t column = 0; column < level.getColumns() && column < generator::kColumns;
             ++column) {
            const TileType type = cave.at(row, column);
            auto found = read.find(type);
            if (found == read.end()) {
                const char* name = tileTypeName(type);
                Tile tile = reader.getTile(name);
                images(tile, name, level);
                found = read.emplace(type, tile).first;
            }
            level.insertTile(found->second, row, column);
        }
    }
    return level;
}

}  // namespace

Studio::Studio(std::string levelName, Round::Clock roundClock)
    : scene(std::move(levelName), SceneChoices{"welcomeStudio", true, false},
            std::move(roundClock)),
      actions(input::kStudioBindings),
      editor(scene.levelName, millisecondsSinceStart) {
    editor.palette.slot = scene.palettePicture.surfaceIndex;
    editor.levelRead(scene.round.level());
    scene.graphics.setCaption(caption(scene.levelName, false));
    way.watch(editor.document.edits, scene.physics, scene.round.robot(), scene.round.level());
}

bool Studio::runFrame() {
    scene.beginFrame();
    scene.consoleCounter();
    scene.scanInput(actions);
    const bool roundMoves = takeKeys();
    scene.outlineToggle(actions);
    Round& round = scene.round;
    GraphicsCanvas canvas(scene.graphics);
    editor.act(actions, round.level(), editor::drawnCells(editor.view, round.level()),
               tileImagesFrom(scene.graphics), [this](uint32_t ms) { scene.pause(ms); });
    followTheEdits();
    if (roundMoves) {
        // The pilot is asked only while the round plays.
        const bool climb = !round.crashed() && climbing();
        round.step(scene.physics, climb, actions.held(Action::Start));
    }
    scene.debugToggle(actions);
    if (quitsAtOnce()) {
        return false;
    }
    scene.consoleStatus();
    editor.queueStudioText(round.level(), canvas, round.seconds());
    queueStatus();
    if (round.crashed() && !editor.view.shown) {
        scene.queueCrashText();
    }
    draw();
    scene.endFrame(proofsTurn(scene.frameRest()));
    return true;
}

bool Studio::takeKeys() {
    // Escape and the window's close button.
    bool& quit = scene.input.keyboard.quit;
    if (quit && !quitAllowed()) {
        quit = false;
    }
    Round& round = scene.round;
    if (page_requests::takeReadLevelFile()) {
        editor.revert(round.level(), tileImagesFrom(scene.graphics));
    }
    static constexpr pilot::Grade kGrades[] = {pilot::Grade::Easy, pilot::Grade::Fair,
                                               pilot::Grade::Hard, pilot::Grade::Expert};
    if (const int asked = page_requests::takeNewCave(); asked >= 0 && asked < 4) {
        startNewCave(kGrades[asked]);
    }
    if (actions.pressed(Action::Way)) {
        way.shown = !way.shown;
    }
    if (actions.pressed(Action::Grade)) {
        fill.stepGrade();
    }
    if (actions.pressed(Action::Fill)) {
        startFill();
    }
    if (actions.pressed(Action::Pilot)) {
        // During a countdown the press waits in the queue and comes in the round's first frames.
        if (round.crashed() || round.restartDue()) {
            pilotForNextRound_ = true;
        } else {
            autopilot.engage();
        }
    }
    if (actions.pressed(Action::EditView)) {
        if (editor.view.shown) {
            resumeRound();
        } else {
            showEditView();
        }
    } else if (editor.view.shown && actions.pressed(Action::Start)) {
        // Test from here: a new round, from the view's first column.
        startColumn = editor.view.column;
        editor.view.shown = false;
        round.askForRestart();
        return false;
    }
    return !editor.view.shown;
}

void Studio::followTheEdits() {
    takeFill();
    Round& round = scene.round;
    way.watch(editor.document.edits, scene.physics, round.robot(), round.level());
    way.takeNews(std::cout);
    // An edit may have changed the cave ahead of the pilot: it looks for its way again.
    if (editor.document.edits != editsFlown_) {
        editsFlown_ = editor.document.edits;
        if (autopilot.engaged()) {
            autopilot.engage();
        }
    }
}

bool Studio::climbing() {
    const bool player = actions.held(Action::Climb);
    if (!autopilot.engaged()) {
        return player;
    }
    if (player) {
        // Space takes the controls back.
        autopilot.release();
        return true;
    }
    Round& round = scene.round;
    float phase = round.climbPhase();
    const bool input = autopilot.climbing(scene.physics, round.robot(), round.level(), phase);
    // Taken over where every flight crashes: the pilot says so, once.
    if (const std::optional<int32_t> noWay = autopilot.takeNoWay(); noWay && *noWay >= 0) {
        editor.say("No way from here: the robot can't get past column " + std::to_string(*noWay),
                   true);
    }
    return input;
}

bool Studio::quitsAtOnce() {
    if (!actions.held(Action::QuitNow)) {
        immediateQuitHeld_ = false;
        return false;
    }
    if (!immediateQuitHeld_ && quitAllowed()) {
        return true;
    }
    immediateQuitHeld_ = true;
    return false;
}

void Studio::queueStatus() {
    Graphics& graphics = scene.graphics;
    const int32_t g = graphics.fonts[0].dst.w;
    const editor_text::At at = editor_text::wayStatus(g);
    // The grade F fills at, after the verdict.
    const std::string status = way.statusText() + "   F fills: " + pilot::gradeName(fill.grade) +
                               (fill.filling() ? " (filling...)" : "");
    graphics.fonts[1].print(status.c_str(), at.x, at.y);
    const std::string reason = way.reasonText();
    if (!reason.empty()) {
        const editor_text::At reasonAt = editor_text::wayReason(g);
        graphics.fonts[1].print(reason.c_str(), reasonAt.x, reasonAt.y);
    }
    const bool unsaved = editor.unsaved(scene.round.level());
    if (unsaved != captionUnsaved_) {
        captionUnsaved_ = unsaved;
        graphics.setCaption(caption(scene.levelName, unsaved));
    }
}

void Studio::draw() {
    if (scene.showWelcomeScreen) {
        scene.drawWelcomeFrame(actions);
        return;
    }
    Graphics& graphics = scene.graphics;
    GraphicsCanvas canvas(graphics);
    Round& round = scene.round;
    graphics.flush(0, 0, Scene::kScreenWidth, Scene::kScreenHeight, graphics.spriteSurfaces[0]);
    if (editor.view.shown) {
        drawView();
    } else {
        graphics.blitLevel(&round.level());
        graphics.blit(&round.robot());
    }
    // Over the level: the way, while W shows it, then the editor's studio marks and the map.
    way.draw(canvas, editor::studioPlacement(editor.view, round.level()), round.level());
    editor.drawStudioMarks(round.level(), canvas);
    if (editor.mapOpen()) {
        editor::drawMap(canvas, round.level(), way.way(), way.known(), editor.view.column);
    }
    graphics.blitText();
    editor.drawBrushTray(canvas);
    editor.drawPreview(canvas);
    graphics.flip();
    if (round.restartDue() && !editor.view.shown) {
        scene.restartSequence([this] { beginRound(); });
    }
}

void Studio::drawView() {
    GraphicsCanvas canvas(scene.graphics);
    Round& round = scene.round;
    Level& level = round.level();
    const editor::Placement placement = editor::studioPlacement(editor.view, level);
    editor::drawLevel(canvas, level, placement);
    // A round yet to begin has no robot to show: it starts afresh.
    if (!round.restartDue()) {
        const int32_t shift =
            editor::shiftBetween(editor::roundPlacement(level), placement, level.getColumns());
        scene.graphics.blitShifted(&round.robot(), shift, 0);
    }
}

void Studio::beginRound() {
    Level& level = scene.round.level();
    const int32_t first = editor::movedColumn(startColumn, 0, level.getColumns());
    scene.levelReader.fillLevel(levelFileText(level, first), level, tileImagesFrom(scene.graphics));
    level.firstColumn = first;
    level.scrollX = 0;
    // The pilot flies a round it was asked to fly after the last one crashed; a round the
    // player begins is the player's.
    if (pilotForNextRound_) {
        autopilot.engage();
    } else {
        autopilot.release();
    }
    pilotForNextRound_ = false;
}

uint32_t Studio::proofsTurn(uint32_t pauseMs) {
    if (!way.proving() && !fill.filling()) {
        return pauseMs;
    }
    // What the pace leaves beyond the frame's own sleep, or a slice of 2 ms when there is no
    // pace: the frame is then that much longer.
    const bool limited = scene.pacer.limited();
    const uint32_t frameSleep = Scene::kFrameSleepMs;
    const uint32_t budget =
        limited ? (pauseMs > frameSleep ? pauseMs - frameSleep : 0) : kProofSliceMs;
    if (budget == 0) {
        return pauseMs;
    }
    const uint32_t before = scene.clock();
    // The proof first: the verdict of the level as it stands; the fill in what it leaves.
    if (way.proving()) {
        way.work(budget);
    } else {
        fill.work(budget);
    }
    const uint32_t spent = scene.clock() - before;
    return limited ? (pauseMs > spent + frameSleep ? pauseMs - spent : frameSleep) : pauseMs;
}

std::string Studio::caption(const std::string& levelName, bool unsaved) {
    return "Zephlark! - " + levelName + (unsaved ? " *" : "");
}

bool Studio::quitAllowed() {
    if (quitGuard.allows(editor.unsaved(scene.round.level(), true), editor.document.edits)) {
        return true;
    }
    editor.say(QuitGuard::kWarning, true);
    return false;
}

void Studio::showEditView() {
    // Over the welcome picture too: it goes for good, and the round waits behind the view.
    scene.showWelcomeScreen = false;
    editor::LevelView& view = editor.view;
    view.shown = true;
    // The view stands on the column that shows most at the left edge, or where the round yet
    // to begin will start.
    Round& round = scene.round;
    const Level& level = round.level();
    const bool mostlyGone = 2 * level.scrollX <= -playfield::kTileSize;
    view.column = round.restartDue() ? editor::movedColumn(startColumn, 0, level.getColumns())
                                     : editor::movedColumn(level.firstColumn, mostlyGone ? 1 : 0,
                                                           level.getColumns());
    round.pauseClock();
}

void Studio::resumeRound() {
    editor.view.shown = false;
    // The round's clock stood still while the view was up.
    scene.round.resumeClock();
}

void Studio::startFill() {
    // Right after a fill, F asks for another fill of the same columns.
    refill_ = filledLast_ && editor.document.edits == editsAfterFill_;
    if (!refill_) {
        fillAuthor_ = generator::caveOf(scene.round.level());
    }
    editsAtFill_ = editor.document.edits;
    playTheFill_ = false;
    const uint64_t seed = (static_cast<uint64_t>(scene.clock()) << 20) ^ ++fillsBegun_;
    fill.start(scene.physics, scene.round.robot(), fillAuthor_, seed);
    editor.say("Filling the empty columns: " + std::string(pilot::gradeName(fill.grade)) + "...",
               false);
}

void Studio::takeFill() {
    generator::FillOutcome outcome;
    if (!fill.takeOutcome(outcome)) {
        return;
    }
    if (editor.document.edits != editsAtFill_) {
        return;  // the level was edited meanwhile: the fill is of a level gone
    }
    if (!outcome.filled) {
        if (outcome.blockedColumn >= 0) {
            editor.say("No fill gets past column " + std::to_string(outcome.blockedColumn), true);
        } else {
            editor.say("Nothing to fill: every column holds a tile", true);
        }
        return;
    }
    Level& level = scene.round.level();
    if (refill_) {
        editor.undo(level);  // the fill put in last makes way for the new one
    }
    editor.takeCells(level, pictured(outcome.cave, level, scene.graphics));
    filledLast_ = true;
    editsAfterFill_ = editor.document.edits;
    editor.say("Filled: " + std::string(pilot::gradeName(fill.grade)), false);
    if (playTheFill_) {
        // A round of the new cave from its first column.
        playTheFill_ = false;
        startColumn = 0;
        editor.view.shown = false;
        scene.showWelcomeScreen = false;
        scene.round.askForRestart();
    }
}

void Studio::startNewCave(pilot::Grade grade) {
    fill.grade = grade;
    refill_ = false;
    fillAuthor_ = generator::Cave();  // no column of the author's: a whole cave
    editsAtFill_ = editor.document.edits;
    const uint64_t seed = (static_cast<uint64_t>(scene.clock()) << 20) ^ ++fillsBegun_;
    fill.start(scene.physics, scene.round.robot(), fillAuthor_, seed);
    playTheFill_ = true;
    editor.say("Making a new " + std::string(pilot::gradeName(grade)) + " cave...", false);
}
