/*
 * Plays the game as it was first met: a scene, the game's key bindings and a tile editor that
 * shares the scene's level name. Each frame scans the input, lets the editor act on the round's
 * level, then steps the round with Climb and Start held. After that it queues the status and
 * editor text, draws and rests. Drawing shows the welcome picture or the game frame, and once a
 * restart is due it reads the level again and begins the editor's new round.
 */
#include "app/Game.h"

#include <utility>

#include "render/GraphicsCanvas.h"

Game::Game(std::string levelName, Round::Clock roundClock)
    : scene(std::move(levelName), SceneChoices{}, std::move(roundClock)),
      actions(input::kGameBindings),
      editor(scene.levelName, millisecondsSinceStart) {}

bool Game::runFrame() {
    scene.beginFrame();
    scene.consoleCounter();
    scene.scanInput(actions);
    scene.outlineToggle(actions);
    Round& round = scene.round;
    GraphicsCanvas canvas(scene.graphics);
    editor.act(actions, round.level(), editor::storedCells(), tileImagesFrom(scene.graphics),
               [this](uint32_t ms) { scene.pause(ms); });
    round.step(scene.physics, actions.held(input::Action::Climb),
               actions.held(input::Action::Start));
    scene.debugToggle(actions);
    // Tested after the round has stepped but before any text is queued or anything drawn, so a
    // quit at once leaves this frame undrawn and unrested.
    if (actions.held(input::Action::QuitNow)) {
        return false;
    }
    scene.consoleStatus();
    editor.queueText(actions, round.level(), canvas, round.seconds());
    if (round.crashed()) {
        scene.queueCrashText();
    }
    draw();
    scene.endFrame(scene.frameRest());
    return true;
}

void Game::draw() {
    if (scene.showWelcomeScreen) {
        scene.drawWelcomeFrame(actions);
        return;
    }
    drawGameFrame();
    if (scene.round.restartDue()) {
        // The edits of the last round can no longer be undone: the level is read again.
        scene.restartSequence([this] {
            readLevel(scene.levelName, scene.round.level(), scene.levelReading, scene.levelReader);
            editor.beginRound();
        });
    }
}

void Game::drawGameFrame() {
    Graphics& graphics = scene.graphics;
    GraphicsCanvas canvas(graphics);
    graphics.flush(0, 0, Scene::kScreenWidth, Scene::kScreenHeight, graphics.spriteSurfaces[0]);
    editor.outlineCellUnderMouse(actions, scene.round.level(), canvas);
    graphics.blitLevel(&scene.round.level());
    graphics.blit(&scene.round.robot());
    graphics.blitText();
    editor.drawPreview(canvas);
    graphics.flip();
}
