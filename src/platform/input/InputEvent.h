#pragma once
// One input event, as the window turns SDL's events into them and as scripted input
// files replay them. Both reach the game through the same Input::push.

#include <string>

namespace turf {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerDown;
    double time = 0;   // game time in seconds (scripted input); 0 for live events
    int pointerId = 0; // 0 and up: touches; -1: the mouse
    float x = 0;       // pixels from the left of the screen
    float y = 0;       // pixels from the top of the screen
    std::string key;   // SDL key name, for key events ("W", "Space", "Left Shift")
};

} // namespace turf
