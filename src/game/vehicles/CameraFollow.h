#pragma once

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

// A plain chase camera for a car: keeps the offset it had from the car when the scene
// started and turns smoothly to look at the car. Runs in the physics step, where the
// car moves.
class CameraFollow : public Behaviour {
public:
    Ref<Transform> carTransform;
    float followSpeed = 2.0f; // 1 to 10
    float lookSpeed = 5.0f;   // 1 to 10

    void onStart() override;
    void onFixedUpdate() override;

private:
    Vec3 initialCameraPosition{0.0f};
    Vec3 initialCarPosition{0.0f};
    Vec3 absoluteInitCameraPosition{0.0f};
};

} // namespace turf
