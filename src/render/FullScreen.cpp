// The window's full screen, switched on and off in place: the screen surface stays the same
// and everything drawn after goes to it, so the game draws on as before.
#include <cstdio>

#include "render/Graphics.h"

bool Graphics::toggleFullScreen() {
    if (screen != nullptr && SDL_WM_ToggleFullScreen(screen) != 0) {
        return true;
    }
    if (!fullScreenRefusalSaid) {
        char driver[32] = "";
        if (SDL_VideoDriverName(driver, sizeof driver) != nullptr) {
            std::fprintf(stderr, "Full screen is not available on the %s video driver\n", driver);
        } else {
            std::fprintf(stderr, "Full screen is not available on this video driver\n");
        }
        fullScreenRefusalSaid = true;
    }
    return false;
}

bool Graphics::isFullScreen() const {
    return screen != nullptr && (screen->flags & SDL_FULLSCREEN) != 0;
}
