#pragma once

#include <cstdint>

// The number of joysticks plugged in, as the game counts them. On the desktop this is SDL's
// count; a browser lists empty slots for pads that may be plugged in later, and only the slots
// that hold a pad count. DesktopJoystickCount.cpp and WebJoystickCount.cpp each define it; the
// build picks one.
int32_t connectedJoysticks();
