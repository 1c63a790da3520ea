// Emscripten's SDL counts every slot of the browser's gamepad list, pad or not (Chromium lists
// several empty ones): count the slots that hold a pad.
#include <emscripten.h>

#include "input/JoystickCount.h"

int32_t connectedJoysticks() {
    // clang-format off
    return EM_ASM_INT({
        var pads = navigator.getGamepads ? navigator.getGamepads() : [];
        var count = 0;
        for (var i = 0; i < pads.length; i++) {
            if (pads[i]) {
                count++;
            }
        }
        return count;
    });
    // clang-format on
}
