#pragma once
// One input event, as the window turns SDL's events into them and as scripted input
// files replay them. Both reach the game through the same Input::push.

#include <string>

namespace turf {

struct InputEvent {
    // Pad buttons come as KeyDown/KeyUp of "Gamepad <button>" (Gamepad.h). GamepadAxis
    // sets the axis named by `key` to `x`; GamepadLost releases the pad's buttons and
    // centres its axes (the pad was unplugged).
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, GamepadAxis, GamepadLost };
    Kind kind = Kind::PointerDown;
    double time = 0;   // game time in seconds (scripted input); 0 for live events
    int pointerId = 0; // 0 and up: touches; -1: the mouse
    float x = 0;       // pixels from the left of the screen
    float y = 0;       // pixels from the top of the screen
    std::string key{}; // SDL key name, for key events ("W", "Space", "Left Shift"); the axis name
    float dx = 0;      // mouse moves: pixels moved, right and down (also when the pointer is held still)
    float dy = 0;
};

} // namespace turf
