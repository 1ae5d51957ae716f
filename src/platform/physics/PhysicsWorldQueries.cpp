// The questions game code asks of a physics world: overlaps, ray casts and the static
// geometry handed to the navigation mesh.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/BulletShapes.h"
#include "platform/physics/detail/PhysicsWorldImpl.h"
#include "platform/physics/detail/RayQuery.h"
#include "platform/physics/detail/ShapeMesh.h"
#include "platform/scene/GameObject.h"

namespace turf {

using detail::ColliderEntry;
using detail::QueryFilter;
using detail::toBt;

namespace {

// Ray casts longer than this are cut here, to keep Bullet's float arithmetic sane.
constexpr float kRayLimit = 1.0e5f;

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probe, QueryFilter filter) : probe(probe), filter(filter) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() <= 0.0f) {
            const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
            ColliderEntry* e = detail::entryOfShape(other->getCollisionShape());
            if (filter.visible(e)) {
                found.push_back(e->order);
            }
        }
        return 0;
    }

    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<std::uint64_t> found;
};

// Every collider the probe touches, each once, in creation order. Only the objects filed
// under the mask's layers are tested.
std::vector<Collider*> overlap(detail::BodySync& bodies, btCollisionWorld& world,
                               const btCollisionShape& shape, const btTransform& pose, QueryFilter filter) {
    bodies.prepare();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapCallback callback(&probe, filter);
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    bodies.index().overlapping(filter.mask, min, max, [&](btCollisionObject& object) {
        if (filter.mayTouch(&object)) {
            world.contactPairTest(&probe, &object, callback);
        }
    });
    std::sort(callback.found.begin(), callback.found.end());
    callback.found.erase(std::unique(callback.found.begin(), callback.found.end()), callback.found.end());
    std::vector<Collider*> out;
    out.reserve(callback.found.size());
    for (std::uint64_t order : callback.found) {
        out.push_back(bodies.colliderAt(order));
    }
    return out;
}

} // namespace

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, LayerMask mask) const {
    if (!(radius >= 0.0f)) {
        return {};
    }
    const btSphereShape sphere(glm::max(radius, detail::kMinExtent));
    return overlap(impl_->bodies, impl_->world, sphere, toBt(center, math::identity()),
                   {mask, impl_->settings.queriesHitTriggers});
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& orientation, LayerMask mask) const {
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(detail::kMinExtent));
    btBoxShape box(toBt(h));
    detail::fitMargin(box, h);
    return overlap(impl_->bodies, impl_->world, box, toBt(center, glm::normalize(orientation)),
                   {mask, impl_->settings.queriesHitTriggers});
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                LayerMask mask) const {
    const Vec3 dir = math::normalizedOrZero(direction);
    if (dir == Vec3(0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    impl_->bodies.prepare();
    const float length = glm::min(maxDistance, kRayLimit);
    return detail::castRay(impl_->bodies.index(), origin, origin + dir * length,
                           {mask, impl_->settings.queriesHitTriggers});
}

void PhysicsWorld::collectStaticGeometry(std::vector<Vec3>& vertices, std::vector<int>& triangles) const {
    impl_->bodies.prepare();
    for (const auto& [order, e] : impl_->bodies.colliders()) {
        const Collider& c = *e->collider;
        if (e->trigger || e->body != nullptr || c.gameObject().isDestroyed()) {
            continue;
        }
        detail::appendMesh(c.shape(), c.worldCenter(), c.worldRotation(), vertices, triangles);
    }
}

} // namespace turf
