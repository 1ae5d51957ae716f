#pragma once
// A virtual third-person camera: every late step it places the camera it drives (its
// own `camera`, or the main camera) at the follow target plus the shoulder offset, and
// turns it to look at the look-at target, easing toward both with the dampings.
//
// With a mount, the rig moves the mount instead of the camera: a camera that rides the
// mount as its child keeps its own local offset, so other components may move it
// within the mount (a vertical look) without the rig undoing that every step.
//
// The shoulder offset is in the follow target's frame: x to the side (right is
// positive), y up, z the distance behind. The look-at point is the look-at target's
// position plus `lookAtOffset` in that target's frame.

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace turf {

class Camera;
class Transform;

class CameraRig final : public Component {
public:
    const Ref<Transform>& follow() const { return follow_; }
    void setFollow(Ref<Transform> target) { follow_ = std::move(target); }
    const Ref<Transform>& lookAt() const { return lookAt_; }
    void setLookAt(Ref<Transform> target) { lookAt_ = std::move(target); }
    const Vec3& shoulderOffset() const { return shoulderOffset_; }
    void setShoulderOffset(const Vec3& offset) { shoulderOffset_ = offset; }
    const Vec3& lookAtOffset() const { return lookAtOffset_; }
    void setLookAtOffset(const Vec3& offset) { lookAtOffset_ = offset; }

    // Seconds to cover about two thirds of the way to the goal; 0 follows rigidly.
    float positionDamping() const { return positionDamping_; }
    void setPositionDamping(float seconds) { positionDamping_ = seconds; }
    float rotationDamping() const { return rotationDamping_; }
    void setRotationDamping(float seconds) { rotationDamping_ = seconds; }

    // The camera it drives; empty: the main camera, looked up every step.
    const Ref<Camera>& camera() const { return camera_; }
    void setCamera(Ref<Camera> camera) { camera_ = std::move(camera); }

    // The object it moves instead of the camera; empty: the camera itself.
    const Ref<Transform>& mount() const { return mount_; }
    void setMount(Ref<Transform> mount) { mount_ = std::move(mount); }

    // Where the camera is heading: the follow target plus the offset (the rig's own
    // position when there is no follow target).
    Vec3 goalPosition() const;
    // Puts the camera on its goal at once (after a teleport); the first step does so too.
    void snap();

    void onLateUpdate() override;

private:
    Transform* drivenTransform() const;
    void step(float dt, bool immediate);

    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Ref<Camera> camera_;
    Ref<Transform> mount_;
    Vec3 shoulderOffset_{0.5f, 1.6f, 4.0f};
    Vec3 lookAtOffset_{0.0f, 1.2f, 0.0f};
    float positionDamping_ = 0.15f;
    float rotationDamping_ = 0.1f;
    bool placed_ = false;
};

} // namespace turf
