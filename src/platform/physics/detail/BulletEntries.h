#pragma once
// Internal: what the physics world keeps in Bullet for each collider and rigid body.
// Includes Bullet; only the physics module's sources use it.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/detail/LayerIndex.h"

namespace turf {
class Rigidbody;
}

namespace turf::detail {

struct BodyEntry;

// What a Bullet collision object's user index says its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t order = 0;
    bool trigger = false;
    ColliderShape shape;                       // what btShape was built from
    std::unique_ptr<btCollisionShape> btShape; // user pointer: this entry
    std::unique_ptr<btCollisionObject> object; // static solids and every trigger
    BodyEntry* body = nullptr;                 // the body it moves with; null when static
    // Static: the world matrix it was placed with. Attached solid: its pose in the body's frame.
    Mat4 placed{0.0f};
    bool dirty = true;     // placement or solid must be rebuilt
    LayerIndex::Leaf leaf; // where `object` is filed for queries
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;  // user pointer: this entry
    std::vector<ColliderEntry*> solids; // compound child i is solids[i]; in collider order
    std::vector<ColliderEntry*> triggers;
    Vec3 centerOfMass{0.0f}; // in the object's local axes
    // The pose written back to the transform after the last step (dynamic bodies).
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1, 0, 0, 0};
    bool dirty = true;
    // Where `body` is filed for queries: once under each layer its solids are on.
    std::vector<LayerIndex::Leaf> leaves;

    btTransform centerOffset() const {
        return btTransform(btQuaternion::getIdentity(),
                           btVector3(centerOfMass.x, centerOfMass.y, centerOfMass.z));
    }
};

// The entry a collider's Bullet shape points back to; null for a probe's own shape.
inline ColliderEntry* entryOfShape(const btCollisionShape* shape) {
    return shape != nullptr ? static_cast<ColliderEntry*>(shape->getUserPointer()) : nullptr;
}

inline const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

} // namespace turf::detail
