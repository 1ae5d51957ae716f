#pragma once
// A rigid body: makes its object (and the colliders on it and its children) move under
// the physics world's simulation.
//
//  - dynamic (the default): moved by gravity, forces, velocity and contacts; after every
//    physics step its pose is written back to the transform. A transform changed by code
//    teleports the body at the next step, keeping its velocity.
//  - kinematic: follows its transform at every step and pushes dynamic bodies aside, but
//    nothing moves it.
//
// Settings can be changed at any time. Velocities are in world units (and radians) per
// second; the centre of mass is in the object's local axes, world units from its origin,
// and defaults to the volume-weighted centre of its colliders.

#include <cstdint>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class PhysicsWorld;

namespace detail {
struct BodyEntry;
class BodySync;
} // namespace detail

enum class ForceMode {
    Force,          // mass × distance / s², spread over the next step
    Acceleration,   // distance / s², spread over the next step, mass ignored
    Impulse,        // mass × distance / s, at once
    VelocityChange, // distance / s, at once, mass ignored
};

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass); // at least 1e-4
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // Each step the linear velocity is divided by (1 + drag × step); angularDrag likewise.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // Contacts and torques never turn the body; code may still rotate its transform.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Per world axis; a non-zero component freezes movement (or turning) along that axis.
    const Vec3& frozenPositionAxes() const { return frozenPosition_; }
    void setFrozenPositionAxes(const Vec3& axes);
    const Vec3& frozenRotationAxes() const { return frozenRotation_; }
    void setFrozenRotationAxes(const Vec3& axes);

    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& radiansPerSecond);

    Vec3 centerOfMass() const;
    void setCenterOfMass(const Vec3& local);
    // Back to the centre computed from the colliders.
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    // Forces and accelerations act during the next step and only on a simulated body;
    // impulses and velocity changes act at once. Kinematic bodies ignore all four.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    // True while the body is part of a physics world (switched on and live).
    bool isSimulated() const { return world_ != nullptr; }
    std::uint64_t creationIndex() const { return creationIndex_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class detail::BodySync;
    void settingsChanged(bool rebuild);

    std::uint64_t creationIndex_;
    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    Vec3 frozenPosition_{0.0f};
    Vec3 frozenRotation_{0.0f};
    bool hasCenterOfMass_ = false;
    Vec3 centerOfMass_{0.0f};
    // Kept while the body is outside a world, handed over when it joins one.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    PhysicsWorld* world_ = nullptr;
    detail::BodyEntry* entry_ = nullptr;
};

} // namespace turf
