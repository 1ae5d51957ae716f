#include "game/player/FixedTouchField.h"

#include "platform/input/Input.h"

namespace turf {

void FixedTouchField::onPointerDown(const PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointerId;
    PointerOld = event.position;
}

void FixedTouchField::onPointerUp(const PointerEvent&) {
    Pressed = false;
}

void FixedTouchField::onUpdate() {
    if (!Pressed) {
        TouchDist = Vec2(0.0f);
        return;
    }
    const Input& input = Input::of(*this);
    // The pointer id is used as an index into the touch list; the mouse stands in otherwise.
    const Vec2 p = PointerId >= 0 && PointerId < input.touchCount()
                       ? input.touches()[static_cast<std::size_t>(PointerId)].position
                       : input.mousePosition();
    TouchDist = p - PointerOld;
    PointerOld = p;
}

} // namespace turf
