// Starting video in a browser: the page's canvas is the one display there is.
#include <SDL.h>

#include "render/VideoStart.h"

namespace video {

std::string start() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        return SDL_GetError();
    }
    return {};
}

}  // namespace video
