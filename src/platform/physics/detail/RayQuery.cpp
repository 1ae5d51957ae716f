/*
 * Finds the nearest collider a segment hits. The layer index offers candidate objects by their
 * boxes, a coarse filter drops those that cannot count, and Bullet casts the ray against the rest.
 * One callback is shared by all these casts, so later objects must beat the closest hit so far.
 * The final filter runs per hit, because only then is it known which solid of a body was struck.
 */
#include "platform/physics/detail/RayQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/detail/BulletMath.h"
#include "platform/scene/GameObject.h"

namespace turf::detail {

namespace {

// The collider a ray hit: the object's own shape, or the compound child it names.
ColliderEntry* entryOfRayHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // For a compound, Bullet puts the child's index into m_triangleIndex.
        const int child = info != nullptr ? info->m_triangleIndex : -1;
        if (child < 0 || child >= compound->getNumChildShapes()) {
            return nullptr;
        }
        shape = compound->getChildShape(child);
    }
    return entryOfShape(shape);
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestRayResultCallback(from, to), filter(filter) {
        // The default approximate cast strays by centimetres on large solids (a street's
        // floor), enough to make a wheel resting on it bounce.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = entryOfRayHit(r.m_collisionObject, r.m_localShapeInfo);
        // A hit at the very origin means the ray starts inside the collider.
        if (!filter.visible(e) || r.m_hitFraction <= 0.0f) {
            // Returning the fraction unchanged refuses the hit without shortening the ray, so what
            // lies behind is still found.
            return m_closestHitFraction;
        }
        // Recorded together with the fraction and point the base class stores, so they belong to
        // the same hit.
        hit = e;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    const QueryFilter& filter;
    ColliderEntry* hit = nullptr;
};

} // namespace

bool QueryFilter::visible(const ColliderEntry* e) const {
    if (e == nullptr || (e->trigger && !triggers)) {
        return false;
    }
    const GameObject& o = e->collider->gameObject();
    return mask.contains(o.layer()) && !o.isDestroyed();
}

bool QueryFilter::mayTouch(const btCollisionObject* object) const {
    if (object == ignored) {
        return false;
    }
    if (object->getUserIndex() == kColliderObject) {
        return visible(static_cast<const ColliderEntry*>(object->getUserPointer()));
    }
    // A body passes whatever its layer, since its solids may be on different ones; visible sorts
    // them out hit by hit.
    return object->getUserIndex() == kBodyObject;
}

std::optional<RaycastHit> castRay(LayerIndex& index, const Vec3& from, const Vec3& to,
                                  const QueryFilter& filter) {
    const btVector3 a = toBt(from);
    const btVector3 b = toBt(to);
    RayCallback callback(a, b, filter);
    const btTransform start(btQuaternion::getIdentity(), a);
    const btTransform end(btQuaternion::getIdentity(), b);
    // A body filed under several layers of the mask is cast against more than once, which finds
    // nothing nearer. Equal end points visit nothing and give no hit.
    index.alongRay(filter.mask, a, b, [&](btCollisionObject& object) {
        // A hit at the very start cannot be beaten.
        if (callback.m_closestHitFraction > btScalar(0) && filter.mayTouch(&object)) {
            btCollisionWorld::rayTestSingle(start, end, &object, object.getCollisionShape(),
                                            object.getWorldTransform(), callback);
        }
    });
    if (callback.hit == nullptr) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.point = toGlm(callback.m_hitPointWorld);
    hit.normal = math::normalizedOrZero(toGlm(callback.m_hitNormalWorld));
    // The fraction runs from 0 to 1 along the segment: 0.25 of a length of 8 is a distance of 2.
    hit.distance = callback.m_closestHitFraction * glm::length(to - from);
    hit.collider = callback.hit->collider;
    return hit;
}

} // namespace turf::detail
