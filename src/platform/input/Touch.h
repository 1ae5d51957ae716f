#pragma once

#include "platform/math/MathUtil.h"

namespace turf {

enum class TouchPhase {
    Began,      // the finger went down this frame
    Moved,      // it moved this frame
    Stationary, // it is down and did not move this frame
    Ended,      // it was lifted this frame; the touch leaves the list next frame
};

// One finger on the screen.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};      // pixels, origin at the bottom left of the screen
    Vec2 deltaPosition{0}; // movement during this frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace turf
