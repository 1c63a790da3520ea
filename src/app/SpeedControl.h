#pragma once

class FramePacer;

// Lets the player change the pace of the game while it runs, where the platform offers a way.
// The browser page's speed control does, through zephlark_set_fps (WebSpeedControl.cpp); the
// desktop game has none: its pace is the one --fps asked for at the start. Null withdraws the
// control once the game has ended.
void offerSpeedControl(FramePacer* pacer);
