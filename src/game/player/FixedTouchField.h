#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace turf {

// The look area: turns a finger (or mouse) drag into this frame's screen distance.
class FixedTouchField : public Behaviour, public PointerHandler {
public:
    // Its drag is read in the same frame by the look components, wherever they sit in
    // the scene file, so it is worked out before their frame steps.
    static constexpr int kRunOrder = -100;

    Vec2 TouchDist{0.0f};  // pixels moved since the previous frame; zero while not pressed
    Vec2 PointerOld{0.0f}; // where the pointer was at the previous frame (or the press)
    int PointerId = 0;
    bool Pressed = false;

    void onUpdate() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
};

} // namespace turf
