#pragma once
// An on-screen joystick: a press on its area (a raycast target on its object, usually
// the background image) grabs it, and dragging moves its handle within the area. The
// reading is the pointer's offset from the area's centre as a fraction of the half
// size, at most 1 long; below the dead zone it reads zero. Releasing the pointer, or
// switching the component off, lets go: a switched-off joystick ignores the pointer
// and reads zero. While no pointer holds it, W/A/S/D and the arrow keys steer it, and
// the gamepad's left stick when no key does (past a dead zone of 0.2).

#include <optional>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace turf {

class RectTransform;

class Joystick final : public Component, public PointerHandler {
public:
    float horizontal() const;
    float vertical() const;
    Vec2 direction() const;
    bool isHeld() const { return pointer_.has_value(); }

    // The knob moved with the reading (optional); placed by its anchoredPosition, so it
    // is anchored at the joystick's centre.
    const Ref<RectTransform>& handle() const { return handle_; }
    void setHandle(Ref<RectTransform> handle) { handle_ = std::move(handle); }
    // How far the knob travels, as a fraction of the area's half size.
    float handleRange() const { return handleRange_; }
    void setHandleRange(float v) { handleRange_ = v; }
    // Readings shorter than this are zero (0–1).
    float deadZone() const { return deadZone_; }
    void setDeadZone(float v) { deadZone_ = v; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    Vec2 keyboardDirection() const;
    Vec2 stickDirection() const;
    void follow(Vec2 screenPosition);
    void release();

    Ref<RectTransform> handle_;
    float handleRange_ = 1.0f;
    float deadZone_ = 0.0f;
    std::optional<int> pointer_;
    Vec2 input_{0.0f};
};

} // namespace turf
