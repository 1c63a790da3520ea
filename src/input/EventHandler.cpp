#include "input/EventHandler.h"

#include "input/JoystickCount.h"

// The count is taken only after the joystick has started SDL's joystick subsystem.
Event_Handler::Event_Handler() : joystickCount(0), keyboard(), joystick() {
    joystickCount = connectedJoysticks();
}
