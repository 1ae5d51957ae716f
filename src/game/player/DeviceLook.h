#pragma once

#include "platform/scene/Component.h"

namespace turf {

class FixedTouchField;

// Looking around without a touch screen: the mouse while its right button is held, and
// the gamepad's right stick. Both add to the look area's drag of the frame, so every
// look component follows them as it follows a finger.
class DeviceLook : public Behaviour {
public:
    // After the look area has worked out the finger's drag, before anything reads it.
    static constexpr int kRunOrder = -90;

    Ref<FixedTouchField> fixedTouchField;
    float stickSpeed = 900.0f; // pixels of drag per second at full deflection
    float stickDeadZone = 0.15f;
    float mouseScale = 1.0f; // pixels of drag per pixel of mouse motion

    void onUpdate() override;
};

} // namespace turf
