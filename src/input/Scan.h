#pragma once

#include "input/Actions.h"

class MouseAndKeyboard;
class Joystick;

// The frame's scan as the actions read it: the keys, the mouse and the focus as SDL's events and
// state left them, and the joystick's buttons (all up without a joystick).
namespace input {

Scan scanOf(const MouseAndKeyboard& keys, const Joystick* joystick = nullptr);

}  // namespace input
