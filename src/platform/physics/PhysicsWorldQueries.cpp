// The questions game code asks of a physics world: overlaps, ray casts and the static
// geometry handed to the navigation mesh.
#include <algorithm>
#include <cstdint>
#include <optional>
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

// Collects the creation order of every visible collider the probe touches, or only the
// lowest one when the caller wants just the first.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject* probe, QueryFilter filter, bool firstOnly)
        : probe_(probe), filter_(filter), firstOnly_(firstOnly) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() <= 0.0f) {
            const btCollisionObjectWrapper* other = a->getCollisionObject() == probe_ ? b : a;
            report(detail::entryOfShape(other->getCollisionShape()));
        }
        return 0;
    }

    void report(const ColliderEntry* e) {
        if (!filter_.visible(e)) {
            return;
        }
        if (firstOnly_) {
            first_ = std::min(first_, e->order);
        } else {
            found_.push_back(e->order);
        }
    }

    // Every solid of the object: its own entry, or each collider of a body.
    void reportAll(const btCollisionObject& object) {
        if (object.getUserIndex() == detail::kColliderObject) {
            report(static_cast<const ColliderEntry*>(object.getUserPointer()));
            return;
        }
        for (const ColliderEntry* e :
             static_cast<const detail::BodyEntry*>(object.getUserPointer())->solids) {
            report(e);
        }
    }

    std::vector<std::uint64_t>& found() { return found_; }
    std::optional<std::uint64_t> first() const {
        return first_ != kNone ? std::optional<std::uint64_t>(first_) : std::nullopt;
    }

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    const btCollisionObject* probe_;
    QueryFilter filter_;
    bool firstOnly_;
    std::uint64_t first_ = kNone;
    std::vector<std::uint64_t> found_;
};

// How a sphere lies against an object's bounding box. A box wholly inside the sphere
// holds a shape that touches it, and a box out of its reach holds one that does not; only
// the rest needs Bullet's exact test, which is by far the dearer part of a sight check.
enum class SphereReach { Misses, Contains, Unsure };

SphereReach sphereReach(const btVector3& center, btScalar radius, const btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    btScalar nearest = 0;
    btScalar farthest = 0;
    for (int i = 0; i < 3; ++i) {
        const btScalar gap = std::max({min[i] - center[i], center[i] - max[i], btScalar(0)});
        const btScalar reach = std::max(center[i] - min[i], max[i] - center[i]);
        nearest += gap * gap;
        farthest += reach * reach;
    }
    const btScalar r2 = radius * radius;
    if (nearest > r2) {
        return SphereReach::Misses;
    }
    return farthest <= r2 ? SphereReach::Contains : SphereReach::Unsure;
}

struct Probe {
    const btCollisionShape& shape;
    btTransform pose;
    std::optional<btScalar> sphereRadius; // set for spheres, which take the quick test
};

// Feeds the callback every visible collider the probe touches. Only the objects filed
// under the mask's layers are tested.
void overlap(detail::BodySync& bodies, btCollisionWorld& world, const Probe& probe, QueryFilter filter,
             OverlapCallback& callback, btCollisionObject& probeObject) {
    bodies.prepare();
    btVector3 min;
    btVector3 max;
    probe.shape.getAabb(probe.pose, min, max);
    bodies.index().overlapping(filter.mask, min, max, [&](btCollisionObject& object) {
        if (!filter.mayTouch(&object)) {
            return;
        }
        const SphereReach reach = probe.sphereRadius
                                      ? sphereReach(probe.pose.getOrigin(), *probe.sphereRadius, object)
                                      : SphereReach::Unsure;
        if (reach == SphereReach::Contains) {
            callback.reportAll(object);
        } else if (reach == SphereReach::Unsure) {
            world.contactPairTest(&probeObject, &object, callback);
        }
    });
}

// Every collider the probe touches, each once, in creation order.
std::vector<Collider*> overlapAll(detail::BodySync& bodies, btCollisionWorld& world, const Probe& probe,
                                  QueryFilter filter) {
    btCollisionObject probeObject;
    probeObject.setCollisionShape(const_cast<btCollisionShape*>(&probe.shape));
    probeObject.setWorldTransform(probe.pose);
    OverlapCallback callback(&probeObject, filter, false);
    overlap(bodies, world, probe, filter, callback, probeObject);
    std::vector<std::uint64_t>& found = callback.found();
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (std::uint64_t order : found) {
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
    return overlapAll(impl_->bodies, impl_->world,
                      {sphere, toBt(center, math::identity()), sphere.getRadius()},
                      {mask, impl_->settings.queriesHitTriggers});
}

Collider* PhysicsWorld::firstOverlapSphere(const Vec3& center, float radius, LayerMask mask) const {
    if (!(radius >= 0.0f)) {
        return nullptr;
    }
    const btSphereShape sphere(glm::max(radius, detail::kMinExtent));
    const Probe probe{sphere, toBt(center, math::identity()), sphere.getRadius()};
    const QueryFilter filter{mask, impl_->settings.queriesHitTriggers};
    btCollisionObject probeObject;
    probeObject.setCollisionShape(const_cast<btSphereShape*>(&sphere));
    probeObject.setWorldTransform(probe.pose);
    OverlapCallback callback(&probeObject, filter, true);
    overlap(impl_->bodies, impl_->world, probe, filter, callback, probeObject);
    const std::optional<std::uint64_t> first = callback.first();
    return first ? impl_->bodies.colliderAt(*first) : nullptr;
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& orientation, LayerMask mask) const {
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(detail::kMinExtent));
    btBoxShape box(toBt(h));
    detail::fitMargin(box, h);
    return overlapAll(impl_->bodies, impl_->world,
                      {box, toBt(center, glm::normalize(orientation)), std::nullopt},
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
