// The page's speed control changes the pace of the running game, without starting it again.
#include <emscripten.h>

#include "app/FramePacer.h"
#include "app/SpeedControl.h"

namespace {

FramePacer* controlled = nullptr;  // the running game's, while it runs

}  // namespace

void offerSpeedControl(FramePacer* pacer) {
    controlled = pacer;
}

// Called by the page between two frames, while the game waits in a pause: `framesPerSecond`
// from 1 to 1000, or 0 for no limit. Returns 1 when the game took it, 0 when it has ended or
// the rate is none of those.
extern "C" EMSCRIPTEN_KEEPALIVE int zephlark_set_fps(int framesPerSecond) {
    if (controlled == nullptr || framesPerSecond < 0 || framesPerSecond > FramePacer::kMaxRate) {
        return 0;
    }
    controlled->setRate(framesPerSecond);
    return 1;
}
