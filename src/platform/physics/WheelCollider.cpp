/*
 * Holds a wheel's settings, evaluates its friction curves and gives the pose for its mesh. The
 * setters here clamp and store their values without notifying the world. The wheel joins the
 * scene's world when enabled and leaves it when disabled, destroyed or destructed, with world_
 * guarding each step against being done twice.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace turf {

float WheelFrictionCurve::evaluate(float slip) const {
    const float s = glm::abs(slip);
    // Keeps zero slip at zero grip even when extremumSlip is 0 or less.
    if (s == 0.0f) {
        return 0.0f;
    }
    if (s < extremumSlip) {
        // Steepest at no slip, levelling off at the extremum.
        const float t = s / extremumSlip;
        // With the default curve a slip of 0.2 gives t = 0.5 and a value of 0.5 · 1.5 = 0.75.
        return extremumValue * t * (2.0f - t);
    }
    // Past this test the slip lies below the asymptote and not below the extremum, so the divisor
    // of the blend is above zero.
    if (s >= asymptoteSlip) {
        return asymptoteValue;
    }
    const float from = glm::max(extremumSlip, 0.0f);
    const float t = (s - from) / (asymptoteSlip - from);
    return extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
}

// suspensionDistance_ is declared before suspensionLength_, so its default is already set here and
// the wheel starts fully extended.
WheelCollider::WheelCollider() : suspensionLength_(suspensionDistance_), order_(detail::nextPhysicsIndex()) {}

WheelCollider::~WheelCollider() {
    if (world_ != nullptr) {
        world_->removeWheel(*this);
    }
}

void WheelCollider::setRadius(float metres) {
    radius_ = glm::max(metres, 0.01f);
}

void WheelCollider::setMass(float kilograms) {
    mass_ = glm::max(kilograms, 0.1f);
}

void WheelCollider::setSuspensionDistance(float metres) {
    suspensionDistance_ = glm::max(metres, 0.0f);
    suspensionLength_ = glm::min(suspensionLength_, suspensionDistance_);
}

void WheelCollider::setSuspensionSpring(float newtonsPerMetre) {
    suspensionSpring_ = glm::max(newtonsPerMetre, 0.0f);
}

void WheelCollider::setSuspensionDamper(float newtonSecondsPerMetre) {
    suspensionDamper_ = glm::max(newtonSecondsPerMetre, 0.0f);
}

void WheelCollider::setRollingResistance(float fraction) {
    rollingResistance_ = glm::max(fraction, 0.0f);
}

WheelPose WheelCollider::worldPose() const {
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    WheelPose pose;
    pose.position = t.position() + rotation * (-math::kUp * suspensionLength_);
    // The rightmost turn acts first: roll about the axle, then steer, then the object's own
    // rotation, so the axle steers with the wheel.
    pose.rotation =
        rotation * math::angleAxis(steerAngle, math::kUp) * math::angleAxis(spinDegrees_, math::kRight);
    return pose;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    return detail::simulatedBodyAbove(*this);
}

void WheelCollider::onEnable() {
    if (world_ != nullptr) {
        return;
    }
    if (PhysicsWorld* world = PhysicsWorld::find(scene())) {
        world->addWheel(*this);
    } else {
        log::warning("wheel on '" + gameObject().name() + "': the scene has no physics world");
    }
}

void WheelCollider::onDisable() {
    if (world_ != nullptr) {
        world_->removeWheel(*this);
    }
}

void WheelCollider::onDestroy() {
    onDisable();
}

} // namespace turf
