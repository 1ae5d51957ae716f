#pragma once
// One pointer change of the current frame, as Input applied it and the UI routes it:
// a press, a drag or a release of a touch or of the mouse.

#include "platform/math/MathUtil.h"

namespace turf {

struct PointerAction {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointerId = 0; // 0 and up: touches; -1: the mouse
    Vec2 position{0};  // pixels, origin at the bottom left of the screen
};

} // namespace turf
