/*
 * Decides whether two collision objects may form a pair: Bullet's group test first, then a table
 * of ignored layer pairs filled once, in the constructor, and looked up by the objects' current
 * layers.
 */
#include "platform/physics/detail/LayerCollisionFilter.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletEntries.h"
#include "platform/scene/GameObject.h"

namespace turf::detail {

namespace {

// The layer a collision object stands for: a static or trigger collider's own object, a
// rigid body's object. -1 for anything else (a query's probe).
int layerOf(const btBroadphaseProxy* proxy) {
    const btCollisionObject* object = objectOf(proxy);
    if (object == nullptr || object->getUserPointer() == nullptr) {
        return -1;
    }
    // The index must be checked before the cast, as the user pointer itself carries no type.
    switch (object->getUserIndex()) {
    case kColliderObject:
        return static_cast<const ColliderEntry*>(object->getUserPointer())->collider->gameObject().layer();
    case kBodyObject:
        // One layer speaks for the whole compound, even if its solids are on others.
        return static_cast<const BodyEntry*>(object->getUserPointer())->rigidbody->gameObject().layer();
    default:
        return -1;
    }
}

bool validLayer(int layer) {
    return layer >= 0 && layer < 32;
}

} // namespace

LayerCollisionFilter::LayerCollisionFilter(const std::vector<std::pair<int, int>>& ignoredPairs) {
    for (const auto& [a, b] : ignoredPairs) {
        if (validLayer(a) && validLayer(b)) {
            // Set both ways, so one lookup serves either order: the pair (3, 5) sets bit 5 of
            // ignored_[3] and bit 3 of ignored_[5].
            ignored_[static_cast<std::size_t>(a)] |= 1u << b;
            ignored_[static_cast<std::size_t>(b)] |= 1u << a;
            ignoresAny_ = true;
        }
    }
}

bool LayerCollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                   btBroadphaseProxy* proxy1) const {
    // Bullet's own test, which a filter callback replaces.
    const bool groupsMeet = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                            (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    if (!groupsMeet) {
        return false;
    }
    const int a = layerOf(proxy0);
    const int b = layerOf(proxy1);
    // The range checks come first because they guard both the array index and the shift.
    return !validLayer(a) || !validLayer(b) || (ignored_[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

} // namespace turf::detail
