// Without --edit the studio's keys are no keys of the game: Tab, the arrows, PageUp and
// PageDown, Home, P, M, Shift and Ctrl with C, X and V change nothing, a click quicker than a frame
// paints nothing, and the caption stays "Zephlark!". The same frames are played twice, once with
// those keys among them, and must end alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDriving.h"
#include "HeldMouseButtons.h"
#include "SdlEvents.h"
#include "app/Game.h"

namespace {

struct Outcome {
    Rect robot;
    int32_t dy = 0;
    int32_t hasCollided = 0;
    int32_t scrollX = 0;
    int32_t firstColumn = 0;
    std::vector<std::string> cells;
    int32_t brush = 0;
    std::string caption;
    bool quit = false;
    uint64_t edits = 0;
};

// Plays a round with the pointer over the cave: a brush step, a stroke of the left button over
// two cells and a click between two frames, with the studio's keys or with plain frames in
// their place.
Outcome playARound(bool studioKeys) {
    releaseAllMouseButtons();
    std::unique_ptr<Game> game = quietGame();
    game->scene.sleep = [](Uint32) {};
    startRound(*game);
    const auto frame = [&game] { quietFrame(*game); };
    const auto key = [&](SDLKey sym) {
        if (studioKeys) {
            push(keyEvent(SDL_KEYDOWN, sym));
        }
        frame();
        if (studioKeys) {
            push(keyEvent(SDL_KEYUP, sym));
        }
        frame();
    };

    SDL_WarpMouse(5 * 64 + 32, 2 * 64 + 32);
    frame();
    push(keyEvent(SDL_KEYDOWN, SDLK_PERIOD));
    frame();
    push(keyEvent(SDL_KEYUP, SDLK_PERIOD));
    frame();
    for (SDLKey sym : {SDLK_TAB, SDLK_RIGHT, SDLK_RIGHT, SDLK_PAGEDOWN, SDLK_LEFT, SDLK_PAGEUP,
                       SDLK_HOME, SDLK_p, SDLK_m, SDLK_TAB, SDLK_w, SDLK_a}) {
        key(sym);
    }
    // Shift held through a stroke of the left button over two cells.
    if (studioKeys) {
        push(keyEvent(SDL_KEYDOWN, SDLK_LSHIFT));
    }
    frame();
    holdMouseButton(SDL_BUTTON_LEFT);
    frame();
    SDL_WarpMouse(7 * 64 + 32, 1 * 64 + 32);
    frame();
    frame();
    releaseMouseButton(SDL_BUTTON_LEFT);
    frame();
    if (studioKeys) {
        push(keyEvent(SDL_KEYUP, SDLK_LSHIFT));
    }
    frame();
    // Ctrl with C, X and V, over the cells just painted: no copy, cut or paste.
    if (studioKeys) {
        push(keyEvent(SDL_KEYDOWN, SDLK_LCTRL));
    }
    frame();
    for (SDLKey sym : {SDLK_c, SDLK_x, SDLK_v}) {
        key(sym);
    }
    if (studioKeys) {
        push(keyEvent(SDL_KEYUP, SDLK_LCTRL));
    }
    frame();
    // A press and its release both before the next frame: the game sees no button held.
    SDL_WarpMouse(9 * 64 + 32, 5 * 64 + 32);
    frame();
    push(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    push(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    frame();
    frame();

    Outcome outcome;
    outcome.robot = game->scene.round.robot().box;
    outcome.dy = game->scene.round.robot().dy;
    outcome.hasCollided = game->scene.round.crashed() ? 1 : 0;
    outcome.scrollX = game->scene.round.level().scrollX;
    outcome.firstColumn = game->scene.round.level().firstColumn;
    for (const std::vector<Tile>& row : game->scene.round.level().grid) {
        for (const Tile& tile : row) {
            outcome.cells.push_back(tile.getPath());
        }
    }
    outcome.brush = game->editor.brush.type;
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    outcome.caption = title != nullptr ? title : "";
    outcome.quit = game->quitRequested();
    outcome.edits = game->editor.document.edits;
    game->scene.graphics.release();
    game.reset();
    drainQueue();
    return outcome;
}

}  // namespace

TEST(StudioKeysOffTest, WithoutEditTheStudiosKeysChangeNothing) {
    const Outcome plain = playARound(false);
    const Outcome keyed = playARound(true);
    EXPECT_EQ(keyed.robot, plain.robot);
    EXPECT_EQ(keyed.dy, plain.dy);
    EXPECT_EQ(keyed.hasCollided, plain.hasCollided);
    EXPECT_EQ(keyed.scrollX, plain.scrollX);
    EXPECT_EQ(keyed.firstColumn, plain.firstColumn);
    EXPECT_EQ(keyed.cells, plain.cells);
    EXPECT_EQ(keyed.brush, plain.brush);
    EXPECT_EQ(keyed.caption, "Zephlark!");
    EXPECT_EQ(plain.caption, "Zephlark!");
    EXPECT_FALSE(keyed.quit);
    // The round went on throughout, and the stroke painted (one step), the click nothing: the
    // comparison is not of two idle games.
    EXPECT_NE(plain.scrollX + 64 * plain.firstColumn, 0);
    EXPECT_EQ(plain.edits, 1u);
    EXPECT_EQ(keyed.edits, 1u);
}
