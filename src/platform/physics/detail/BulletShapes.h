#pragma once
// Internal: the Bullet solids colliders and query probes are made of. Includes Bullet;
// only the physics module's sources use it.

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"

namespace turf::detail {

// Smaller solids than this confuse Bullet's contact tests; every size is raised to it.
constexpr float kMinExtent = 1.0e-3f;

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape);
// Thin boxes get a thinner margin so that the rounded edges stay inside them.
void fitMargin(btBoxShape& box, const Vec3& halfExtents);
// Used to weight the centre of mass of a body's colliders.
float volumeOf(const ColliderShape& shape);

} // namespace turf::detail
