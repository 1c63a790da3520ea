/*
 * Gives the desktop build SDL's joystick count as is, unfiltered.
 */
#include <SDL.h>

#include "input/JoystickCount.h"

int32_t connectedJoysticks() {
    return SDL_NumJoysticks();
}
