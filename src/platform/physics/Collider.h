#pragma once
// The base of every 3D collider. A collider is a solid (box, sphere, capsule) placed at
// `center` in its object's local space; it follows its object's world position, rotation
// and lossy scale.
//
// A collider moves with the first simulated Rigidbody on its object or a parent (its
// attached rigid body). Without one it is static: it stays where it is until code
// changes its transform, and the physics world then moves it at its next step.
//
// A trigger collider has no contact response: things pass through it, and the physics
// world reports entries and exits to the components of both objects instead
// (Component::onTriggerEnter/onTriggerExit).
//
// Colliders join their scene's PhysicsWorld when they are switched on (onEnable) and
// leave it when switched off, deactivated or destroyed.

#include <cstdint>

#include "platform/math/MathUtil.h"
#include "platform/physics/Bounds.h"
#include "platform/scene/Component.h"

namespace turf {

class PhysicsWorld;
class Rigidbody;

// A collider's solid in its own frame (at its world centre, turned with its object),
// with its object's scale applied.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f}; // box
    float radius = 0.5f;    // sphere and capsule
    float height = 2.0f;    // capsule: end to end, both caps included
    int axis = 1;           // capsule: 0 = X, 1 = Y, 2 = Z of the object
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Local-space centre of the solid.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);

    // The simulated Rigidbody this collider moves with (on its object or a parent), or
    // null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider, from its current transform.
    Bounds bounds() const;
    Vec3 worldCenter() const;
    Quat worldRotation() const;
    // The solid with the object's lossy scale applied.
    virtual ColliderShape shape() const = 0;

    // Colliders are numbered as they are constructed; queries return them in this order.
    std::uint64_t creationIndex() const { return creationIndex_; }
    // True while the collider is part of a physics world (switched on and live).
    bool isInWorld() const { return world_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    Collider();
    // Derived colliders call this when a parameter of their solid changes.
    void shapeChanged();
    static float largestAbs(float a, float b) { return glm::max(glm::abs(a), glm::abs(b)); }

private:
    friend class PhysicsWorld;
    std::uint64_t creationIndex_;
    bool isTrigger_ = false;
    Vec3 center_{0.0f};
    PhysicsWorld* world_ = nullptr;
};

namespace detail {
// One running number for every collider (3D and 2D), rigid body and wheel, in construction order.
std::uint64_t nextPhysicsIndex();
// The first simulated Rigidbody on the component's object or a parent, or null.
Rigidbody* simulatedBodyAbove(const Component& component);
} // namespace detail

} // namespace turf
