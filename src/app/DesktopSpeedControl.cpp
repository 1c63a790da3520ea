#include "app/SpeedControl.h"

// The desktop game keeps the pace its command line asked for.
void offerSpeedControl(FramePacer*) {}
