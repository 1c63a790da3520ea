#include "app/Studio.h"

#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "app/PageRequests.h"
#include "editor/EditorText.h"
#include "editor/LevelView.h"
#include "editor/MapStrip.h"
#include "generator/Cave.h"
#include "readers/LevelWriter.h"
#include "readers/TileReader.h"
#include "render/GraphicsCanvas.h"
#include "world/Playfield.h"
#include "world/Wrapping.h"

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

Studio::Studio(bool on, const StudioParts& parts) : on(on), game_(parts) {
    if (!on) {
        return;
    }
    game_.editor.studio = true;
    game_.editor.paletteSlot = game_.palettePicture.surfaceIndex;
    game_.editor.levelRead(game_.level);
    game_.graphics.setCaption(caption(game_.levelName, false));
    way.watch(game_.editor.edits, game_.physics, game_.robot, game_.level);
}

bool Studio::takeKeys() {
    TileEditor& editor = game_.editor;
    presses_.update(game_.keys);
    // Escape and the window's close button.
    if (game_.keys.quit && !quitAllowed()) {
        game_.keys.quit = false;
    }
    if (page_requests::takeReadLevelFile()) {
        editor.revert(game_.level, tileImagesFrom(game_.graphics));
    }
    static constexpr pilot::Grade kGrades[] = {pilot::Grade::Easy, pilot::Grade::Fair,
                                               pilot::Grade::Hard, pilot::Grade::Expert};
    if (const int asked = page_requests::takeNewCave(); asked >= 0 && asked < 4) {
        startNewCave(kGrades[asked]);
    }
    if (presses_.pressed(KEY_W)) {
        way.shown = !way.shown;
    }
    if (presses_.pressed(KEY_G)) {
        fill.stepGrade();
    }
    if (presses_.pressed(KEY_F)) {
        startFill();
    }
    if (presses_.pressed(KEY_A)) {
        // During a countdown the press waits in the queue and comes in the round's first frames.
        if (game_.hasCollided != 0 || game_.restartGame) {
            pilotForNextRound_ = true;
        } else {
            autopilot.engage();
        }
    }
    if (presses_.pressed(KEY_TAB)) {
        if (editor.view.shown) {
            resumeRound();
        } else {
            showEditView();
        }
    } else if (editor.view.shown && presses_.pressed(KEY_RETURN)) {
        // Test from here: a new round, from the view's first column.
        startColumn = editor.view.column;
        editor.view.shown = false;
        game_.restartGame = true;
        return false;
    }
    return !editor.view.shown;
}

void Studio::followTheEdits() {
    takeFill();
    way.watch(game_.editor.edits, game_.physics, game_.robot, game_.level);
    way.takeNews(std::cout);
    // An edit may have changed the cave ahead of the pilot: it looks for its way again.
    if (game_.editor.edits != editsFlown_) {
        editsFlown_ = game_.editor.edits;
        if (autopilot.engaged()) {
            autopilot.engage();
        }
    }
}

bool Studio::climbing(bool player) {
    if (!autopilot.engaged()) {
        return player;
    }
    if (player) {
        // Space takes the controls back.
        autopilot.release();
        return true;
    }
    const bool input =
        autopilot.climbing(game_.physics, game_.robot, game_.level, game_.climbAccumulator);
    // Taken over where every flight crashes: the pilot says so, once.
    if (const std::optional<int32_t> noWay = autopilot.takeNoWay(); noWay && *noWay >= 0) {
        game_.editor.say(
            "No way from here: the robot can't get past column " + std::to_string(*noWay), true);
    }
    return input;
}

bool Studio::quitsAtOnce(bool requested) {
    if (!requested) {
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
    const int32_t g = game_.graphics.fonts[0].dst.w;
    const editor_text::At at = editor_text::wayStatus(g);
    // The grade F fills at, after the verdict.
    const std::string status = way.statusText() + "   F fills: " + pilot::gradeName(fill.grade) +
                               (fill.filling() ? " (filling...)" : "");
    game_.graphics.fonts[1].print(status.c_str(), at.x, at.y);
    const std::string reason = way.reasonText();
    if (!reason.empty()) {
        const editor_text::At reasonAt = editor_text::wayReason(g);
        game_.graphics.fonts[1].print(reason.c_str(), reasonAt.x, reasonAt.y);
    }
    const bool unsaved = game_.editor.unsaved(game_.level);
    if (unsaved != captionUnsaved_) {
        captionUnsaved_ = unsaved;
        game_.graphics.setCaption(caption(game_.levelName, unsaved));
    }
}

bool Studio::drawView() {
    const editor::LevelView& view = game_.editor.view;
    if (!view.shown) {
        return false;
    }
    const editor::Placement placement = editor::studioPlacement(view, game_.level);
    GraphicsCanvas canvas(game_.graphics);
    editor::drawLevel(canvas, game_.level, placement);
    // A round yet to begin has no robot to show: it starts afresh.
    if (!game_.restartGame) {
        const int32_t shift = editor::shiftBetween(editor::roundPlacement(game_.level), placement,
                                                   game_.level.getColumns());
        game_.graphics.blitShifted(&game_.robot, shift, 0);
    }
    return true;
}

void Studio::drawMarks() {
    GraphicsCanvas canvas(game_.graphics);
    way.draw(canvas, editor::studioPlacement(game_.editor.view, game_.level), game_.level);
    game_.editor.drawStudioMarks(game_.level, canvas);
    if (game_.editor.mapOpen()) {
        editor::drawMap(canvas, game_.level, way.way(), way.known(), game_.editor.view.column);
    }
}

bool Studio::beginRound() {
    Level& level = game_.level;
    const int32_t first = editor::movedColumn(startColumn, 0, level.getColumns());
    game_.levelReader.fillLevel(levelFileText(level, first), level, tileImagesFrom(game_.graphics));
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
    return true;
}

uint32_t Studio::proofsTurn(uint32_t pauseMs, uint32_t frameSleepMs) {
    if (!way.proving() && !fill.filling()) {
        return pauseMs;
    }
    // What the pace leaves beyond the frame's own sleep, or a slice of 2 ms when there is no
    // pace: the frame is then that much longer.
    const bool limited = game_.pacer.limited();
    const uint32_t frameSleep = frameSleepMs;
    const uint32_t budget =
        limited ? (pauseMs > frameSleep ? pauseMs - frameSleep : 0) : kProofSliceMs;
    if (budget == 0) {
        return pauseMs;
    }
    const uint32_t before = game_.clock();
    // The proof first: the verdict of the level as it stands; the fill in what it leaves.
    if (way.proving()) {
        way.work(budget);
    } else {
        fill.work(budget);
    }
    const uint32_t spent = game_.clock() - before;
    return limited ? (pauseMs > spent + frameSleep ? pauseMs - spent : frameSleep) : pauseMs;
}

std::string Studio::caption(const std::string& levelName, bool unsaved) {
    return "Zephlark! - " + levelName + (unsaved ? " *" : "");
}

bool Studio::quitAllowed() {
    if (quitGuard.allows(game_.editor.unsaved(game_.level, true), game_.editor.edits)) {
        return true;
    }
    game_.editor.say(QuitGuard::kWarning, true);
    return false;
}

void Studio::showEditView() {
    // Over the welcome picture too: it goes for good, and the round waits behind the view.
    game_.showWelcomeScreen = false;
    editor::LevelView& view = game_.editor.view;
    view.shown = true;
    // The view stands on the column that shows most at the left edge, or where the round yet
    // to begin will start.
    const Level& level = game_.level;
    const bool mostlyGone = 2 * level.scrollX <= -playfield::kTileSize;
    view.column = game_.restartGame ? editor::movedColumn(startColumn, 0, level.getColumns())
                                    : editor::movedColumn(level.firstColumn, mostlyGone ? 1 : 0,
                                                          level.getColumns());
    pausedAt_ = game_.roundClock();
}

void Studio::resumeRound() {
    game_.editor.view.shown = false;
    // The round's clock stood still while the view was up.
    game_.roundStart = wrappingAdd(
        game_.roundStart, static_cast<int32_t>(game_.roundClock() / 1000 - pausedAt_ / 1000));
}

void Studio::startFill() {
    TileEditor& editor = game_.editor;
    // Right after a fill, F asks for another fill of the same columns.
    refill_ = filledLast_ && editor.edits == editsAfterFill_;
    if (!refill_) {
        fillAuthor_ = generator::caveOf(game_.level);
    }
    editsAtFill_ = editor.edits;
    playTheFill_ = false;
    const uint64_t seed = (static_cast<uint64_t>(game_.clock()) << 20) ^ ++fillsBegun_;
    fill.start(game_.physics, game_.robot, fillAuthor_, seed);
    editor.say("Filling the empty columns: " + std::string(pilot::gradeName(fill.grade)) + "...",
               false);
}

void Studio::takeFill() {
    generator::FillOutcome outcome;
    if (!fill.takeOutcome(outcome)) {
        return;
    }
    TileEditor& editor = game_.editor;
    if (editor.edits != editsAtFill_) {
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
    if (refill_) {
        editor.undo(game_.level);  // the fill put in last makes way for the new one
    }
    editor.takeCells(game_.level, pictured(outcome.cave, game_.level, game_.graphics));
    filledLast_ = true;
    editsAfterFill_ = editor.edits;
    editor.say("Filled: " + std::string(pilot::gradeName(fill.grade)), false);
    if (playTheFill_) {
        // A round of the new cave from its first column.
        playTheFill_ = false;
        startColumn = 0;
        editor.view.shown = false;
        game_.showWelcomeScreen = false;
        game_.restartGame = true;
    }
}

void Studio::startNewCave(pilot::Grade grade) {
    fill.grade = grade;
    refill_ = false;
    fillAuthor_ = generator::Cave();  // no column of the author's: a whole cave
    editsAtFill_ = game_.editor.edits;
    const uint64_t seed = (static_cast<uint64_t>(game_.clock()) << 20) ^ ++fillsBegun_;
    fill.start(game_.physics, game_.robot, fillAuthor_, seed);
    playTheFill_ = true;
    game_.editor.say("Making a new " + std::string(pilot::gradeName(grade)) + " cave...", false);
}
