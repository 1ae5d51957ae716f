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
    // The finger is found by its id: when another finger lifts, the list shrinks and
    // indices shift. Without a finger of that id (the mouse) the mouse stands in.
    const Touch* touch = input.findTouch(PointerId);
    const Vec2 p = touch != nullptr ? touch->position : input.mousePosition();
    TouchDist = p - PointerOld;
    PointerOld = p;
}

} // namespace turf
