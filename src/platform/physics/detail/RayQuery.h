#pragma once
// Internal: what queries may see, and one ray cast through Bullet with that filter, shared
// by the world's ray casts and the wheels. Includes Bullet.

#include <optional>

#include <btBulletDynamicsCommon.h>

#include "platform/base/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletEntries.h"
#include "platform/physics/detail/LayerIndex.h"

namespace turf::detail {

struct QueryFilter {
    LayerMask mask;
    bool triggers = true;
    // A body whose colliders the query looks through (a wheel's own car).
    const btCollisionObject* ignored = nullptr;

    bool visible(const ColliderEntry* e) const;
    // Object-level filter; compound children are filtered one by one later.
    bool mayTouch(const btCollisionObject* object) const;
};

// The nearest visible collider on the segment from `from` to `to`; a collider that
// contains `from` is not hit. Only the objects filed under the mask's layers are tested.
std::optional<RaycastHit> castRay(LayerIndex& index, const Vec3& from, const Vec3& to,
                                  const QueryFilter& filter);

} // namespace turf::detail
