// The least a frame of the game can be in a browser: the background copied over the screen, the
// flip and the frame's 6 ms pause, on the same window and with the same console report every
// sixteenth frame as the game. bench/web_fps.sh runs it beside the game's page and compares the
// frame rates.
#include <SDL.h>

#include <cstdint>
#include <iostream>

#include "app/Console.h"
#include "render/Graphics.h"
#include "world/Sprite.h"

int main(int /*argc*/, char* /*argv*/[]) {
    constexpr int32_t kWidth = 768;
    constexpr int32_t kHeight = 512;
    Graphics graphics(kWidth, kHeight, 64);
    Sprite paper;
    graphics.registerSprite(&paper, "paper");
    nsClearConsole::ClearConsole console;
    for (int32_t frame = 1;; ++frame) {
        if (frame % console::kRefreshFrames == 0) {
            console.Clear();
            std::cout << "Bare loop\nframe " << frame << std::flush;
        }
        graphics.flush(0, 0, kWidth, kHeight, graphics.spriteSurfaces[paper.surfaceIndex]);
        graphics.flip();
        SDL_Delay(6);
    }
}
