/*
 * Turns the drags of one pointer over a UI area into a direction of length 0 to 1 and moves a
 * handle to match. The first press claims the pointer, and other pointers are ignored until that
 * one is lifted or the component is disabled.
 */
#include "platform/input/Joystick.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace turf {

float Joystick::horizontal() const {
    return direction().x;
}

float Joystick::vertical() const {
    return direction().y;
}

Vec2 Joystick::direction() const {
    return isActiveAndEnabled() ? input_ : Vec2(0.0f);
}

void Joystick::onPointerDown(const PointerEvent& e) {
    if (pointer_ || !isActiveAndEnabled()) {
        return;
    }
    pointer_ = e.pointerId;
    follow(e.position);
}

void Joystick::onDrag(const PointerEvent& e) {
    if (pointer_ == e.pointerId && isActiveAndEnabled()) {
        follow(e.position);
    }
}

void Joystick::onPointerUp(const PointerEvent& e) {
    if (pointer_ == e.pointerId) {
        release();
    }
}

void Joystick::onDisable() {
    release();
}

void Joystick::follow(Vec2 screenPosition) {
    const UiPlacement area = RectTransform::placementOf(gameObject());
    const Vec2 half = area.size() * 0.5f;
    Vec2 local;
    if (half.x <= 0.0f || half.y <= 0.0f || !area.localPoint(screenPosition, local)) {
        input_ = Vec2(0.0f);
        return;
    }
    // Offset from the centre in half sizes: in an area 200 wide, a point 50 right of the centre
    // gives 0.5, and one 150 right gives 1.5, cut back to 1.
    Vec2 v = (local - (area.min + half)) / half;
    const float length = glm::length(v);
    if (length > 1.0f) {
        v /= length;
    }
    input_ = length < deadZone_ ? Vec2(0.0f) : v;
    if (RectTransform* h = handle_.get()) {
        h->setAnchoredPosition(input_ * half * handleRange_);
    }
}

void Joystick::release() {
    pointer_.reset();
    input_ = Vec2(0.0f);
    if (RectTransform* h = handle_.get()) {
        h->setAnchoredPosition(Vec2(0.0f));
    }
}

} // namespace turf
