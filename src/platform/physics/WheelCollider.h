#pragma once
// A wheel of a car: a ray-cast suspension with a tyre, acting on the rigid body its object
// hangs under (the first simulated Rigidbody on its object or a parent). Without such a
// body it does nothing.
//
// Geometry, in the wheel object's own axes: the suspension is mounted at the object's
// position and travels straight down (−Y) by up to suspensionDistance; the wheel's centre
// sits at the end of that travel, so the tyre touches ground at most
// suspensionDistance + radius below the mount. The wheel rolls about its X axis and steers
// about its Y axis; forward is +Z.
//
// Each physics step, before the simulation, the world casts the wheel's ray (it sees every
// non-trigger collider but those of its own body) and, on a hit, pushes the body with:
//  - the spring and damper, along the wheel's up, never pulling the body down;
//  - the tyre's grip across the wheel: the sideways friction curve at the sideways slip,
//    times stiffness, times the load on the wheel, never more than stops the sideways
//    sliding in that step;
//  - along the wheel: motorTorque ÷ radius forwards, brakeTorque ÷ radius against the
//    rolling and rollingResistance × load against it as well, the two never reversing the
//    wheel in that step; the whole capped by the forward friction curve's extremum value ×
//    stiffness × load (more torque spins the wheel without more push).
// A grounded wheel turns with the ground; in the air its motor torque spins it up and its
// brake stops it.
//
// Slip: sideways slip is the sliding speed across the wheel over its rolling speed, with
// rolling speeds under 1 unit/s counted as 1 (so a car at rest holds on a slope). Units:
// torques in newton-metres with the body's mass in kilograms and lengths in metres, so a
// radius in metres and rpm give a road speed of 2π·radius·rpm·60 / 1000 km/h.

#include <cstdint>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class Collider;
class PhysicsWorld;
class Rigidbody;

namespace detail {
class WheelSync;
}

// A tyre's grip against its slip: rises from 0 to extremumValue at extremumSlip, eases to
// asymptoteValue at asymptoteSlip and stays there. The force is the curve's value times
// stiffness times the load on the wheel.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The curve's value at `slip` (its sign ignored). An extremum slip of 0 or less gives
    // the extremum value at once.
    float evaluate(float slip) const;
    bool operator==(const WheelFrictionCurve&) const = default;
};

// Where a wheel's mesh goes: the wheel's centre in the world and its turn (steer, then
// roll).
struct WheelPose {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
};

class WheelCollider final : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    float radius() const { return radius_; }
    void setRadius(float metres); // at least 0.01
    // Mass of the wheel alone: how fast torque spins it while in the air. At least 0.1.
    float mass() const { return mass_; }
    void setMass(float kilograms);
    float suspensionDistance() const { return suspensionDistance_; }
    void setSuspensionDistance(float metres); // 0 or more
    // Newtons per metre of compression, and per metre per second of compression speed.
    float suspensionSpring() const { return suspensionSpring_; }
    void setSuspensionSpring(float newtonsPerMetre);
    float suspensionDamper() const { return suspensionDamper_; }
    void setSuspensionDamper(float newtonSecondsPerMetre);
    // Rolling loss as a fraction of the load; 0 lets a car roll on for ever.
    float rollingResistance() const { return rollingResistance_; }
    void setRollingResistance(float fraction);
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void setForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void setSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }

    // Driving inputs, read at every physics step. Torques in newton-metres: a negative
    // motor torque drives backwards; brake torque counts by its size.
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    // Degrees about the wheel's up; positive turns to the right.
    float steerAngle = 0.0f;

    // Revolutions per minute, negative while the wheel turns backwards.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // From the last physics step; 0 while in the air.
    float sidewaysSlip() const { return sidewaysSlip_; }
    // Length of the suspension after the last step, 0 (fully compressed) to suspensionDistance.
    float suspensionLength() const { return suspensionLength_; }
    // The wheel's centre and turn, from the object's current transform.
    WheelPose worldPose() const;
    // The rigid body the wheel acts on, or null.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class detail::WheelSync;

    float radius_ = 0.35f;
    float mass_ = 20.0f;
    float suspensionDistance_ = 0.2f;
    float suspensionSpring_ = 10000.0f;
    float suspensionDamper_ = 1000.0f;
    float rollingResistance_ = 0.015f;
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Written by the physics world.
    float rpm_ = 0.0f;
    float spinDegrees_ = 0.0f;
    float suspensionLength_ = 0.0f;
    float sidewaysSlip_ = 0.0f;
    bool grounded_ = false;
    PhysicsWorld* world_ = nullptr;
    std::uint64_t order_;
};

} // namespace turf
