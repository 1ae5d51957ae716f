/*
 * Produces one direction, at most 1 long, from a dragged pointer, the keyboard or the gamepad
 * stick. Pointer events store a reading that lasts until the next drag or the release, while keys
 * and stick are read afresh on each query. The first pointer to press owns the joystick, and
 * events from others are ignored until it lets go.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/input/Input.h"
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
    if (!isActiveAndEnabled()) {
        return Vec2(0.0f);
    }
    // A held pointer wins even when its reading is zero, so keys cannot steer while a finger rests
    // at the centre.
    if (pointer_) {
        return input_;
    }
    const Vec2 keys = keyboardDirection();
    return keys != Vec2(0.0f) ? keys : stickDirection();
}

Vec2 Joystick::stickDirection() const {
    constexpr float kStickDeadZone = 0.2f;
    const Input& input = Input::of(*this);
    // The stick's y grows downward; the joystick's upward.
    const Vec2 d(input.gamepadAxis(GamepadAxis::LeftX), -input.gamepadAxis(GamepadAxis::LeftY));
    const float length = glm::length(d);
    if (length <= kStickDeadZone) {
        return Vec2(0.0f);
    }
    // Rescales what lies beyond the dead zone so the reading grows from 0 without a jump: a length
    // of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. Dividing by length keeps the direction.
    return d * (std::min(length, 1.0f) - kStickDeadZone) / ((1.0f - kStickDeadZone) * length);
}

Vec2 Joystick::keyboardDirection() const {
    // On a desktop the same stick answers to W/A/S/D and the arrow keys.
    const Input& input = Input::of(*this);
    Vec2 d(0.0f);
    d.x += (input.key("D") || input.key("Right")) ? 1.0f : 0.0f;
    d.x -= (input.key("A") || input.key("Left")) ? 1.0f : 0.0f;
    d.y += (input.key("W") || input.key("Up")) ? 1.0f : 0.0f;
    d.y -= (input.key("S") || input.key("Down")) ? 1.0f : 0.0f;
    const float length = glm::length(d);
    // Opposite keys cancel out. Two keys on a diagonal give (1, 1), shortened to about (0.71,
    // 0.71) so that diagonals are no faster.
    return length > 1.0f ? d / length : d;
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
    // There is no enabled check here, so the owning pointer can always let go.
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
    // An area without size would divide by zero below; here, or when the point cannot be mapped,
    // the reading is zero and the handle stays where it was.
    if (half.x <= 0.0f || half.y <= 0.0f || !area.localPoint(screenPosition, local)) {
        input_ = Vec2(0.0f);
        return;
    }
    // In a 200×100 area, a pointer 50 and 25 units off centre reads (0.5, 0.5): each axis has its
    // own half size.
    Vec2 v = (local - (area.min + half)) / half;
    const float length = glm::length(v);
    if (length > 1.0f) {
        v /= length;
    }
    // Unlike the gamepad stick, the reading is not rescaled past the dead zone, so it starts at
    // the dead zone's length.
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
