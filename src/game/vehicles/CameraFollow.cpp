/*
 * Trails a car at the offset measured on start, easing both rotation and position towards their
 * goals in each fixed step.
 */
#include "game/vehicles/CameraFollow.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace turf {

void CameraFollow::onStart() {
    initialCameraPosition = transform().position();
    // Without a car the offset comes out as zero.
    initialCarPosition = carTransform ? carTransform->position() : initialCameraPosition;
    absoluteInitCameraPosition = initialCameraPosition - initialCarPosition;
}

void CameraFollow::onFixedUpdate() {
    const Transform* car = carTransform.get();
    if (car == nullptr) {
        return;
    }
    const float dt = time().deltaTime();
    Transform& self = transform();
    // The view direction is taken from the position before this step's move.
    const Quat look = math::lookRotation(car->position() - self.position(), math::kUp);
    self.setRotation(math::lerpClamped(self.rotation(), look, lookSpeed * dt));
    const Vec3 target = absoluteInitCameraPosition + car->position();
    // With followSpeed 5 and a step of 0.02 s, a tenth of the gap is closed; the clamp stops a
    // large product from overshooting.
    self.setPosition(self.position() + (target - self.position()) * math::clamp01(followSpeed * dt));
}

} // namespace turf
