/*
 * Moves one transform toward a goal pose in the late update. A step picks what to move (mount,
 * then own camera, then main camera), eases its position toward the goal and then its rotation
 * toward the aim. Until a step has found something to move, updates jump straight to the goal.
 */
#include "platform/render/CameraRig.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace turf {

namespace {
// Share of the remaining way covered in `dt` with a time constant of `damping` seconds;
// independent of the frame rate.
float ease(float dt, float damping) {
    if (damping <= 0.0f) {
        return 1.0f;
    }
    // With a damping of 0.15, a dt of 0.15 gives 1 - 1/e, about 0.63; two steps of 0.075 leave the
    // same remainder.
    return 1.0f - std::exp(-dt / damping);
}
} // namespace

Transform* CameraRig::drivenTransform() const {
    if (Transform* mount = mount_.get()) {
        return mount;
    }
    if (Camera* c = camera_.get()) {
        return &c->transform();
    }
    Camera* main = Camera::main();
    return main != nullptr ? &main->transform() : nullptr;
}

Vec3 CameraRig::goalPosition() const {
    const Transform* target = follow_.get();
    if (target == nullptr) {
        return transform().position();
    }
    // Forward is +Z, so the distance behind is negated: (0.5, 1.6, 4) becomes (0.5, 1.6, -4).
    const Vec3 local(shoulderOffset_.x, shoulderOffset_.y, -shoulderOffset_.z);
    return target->position() + target->rotation() * local;
}

void CameraRig::snap() {
    step(0.0f, true);
}

void CameraRig::onLateUpdate() {
    step(time().deltaTime(), !placed_);
}

void CameraRig::step(float dt, bool immediate) {
    Transform* cam = drivenTransform();
    if (cam == nullptr) {
        return;
    }
    const Vec3 goal = goalPosition();
    const Vec3 position = immediate ? goal : glm::mix(cam->position(), goal, ease(dt, positionDamping_));
    Quat rotation = cam->rotation();
    if (const Transform* target = lookAt_.get()) {
        const Vec3 point = target->position() + target->rotation() * lookAtOffset_;
        // Aims from the position taken this step, not from the goal, which easing may not have
        // reached yet.
        const Vec3 toPoint = point - position;
        // With the point practically at the camera there is no direction to look in, so the old
        // rotation stays.
        if (math::sqrMagnitude(toPoint) > 1e-8f) {
            const Quat goalRotation = math::lookRotation(toPoint, math::kUp);
            rotation = immediate ? goalRotation
                                 : math::lerpClamped(rotation, goalRotation, ease(dt, rotationDamping_));
        }
    } else if (const Transform* followed = follow_.get()) {
        // Nothing to look at: face the way the followed object faces.
        rotation = immediate ? followed->rotation()
                             : math::lerpClamped(rotation, followed->rotation(), ease(dt, rotationDamping_));
    }
    cam->setPositionAndRotation(position, rotation);
    // Not reached while there is nothing to drive, so a camera that turns up later is still placed
    // without easing.
    placed_ = true;
}

} // namespace turf
