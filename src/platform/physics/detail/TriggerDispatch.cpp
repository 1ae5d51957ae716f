#include "platform/physics/detail/TriggerDispatch.h"

#include <utility>
#include <vector>

namespace turf::detail {

namespace {

// Finds what overlaps one trigger, under the reporting rules: never itself, never a
// collider of its own body, never two static colliders.
struct TriggerCallback final : btCollisionWorld::ContactResultCallback {
    explicit TriggerCallback(const ColliderEntry& self) : self(self) {}

    bool pairs(const ColliderEntry* other) const {
        if (other == nullptr || other == &self || other->collider->gameObject().isDestroyed()) {
            return false;
        }
        if (other->body == nullptr) {
            return self.body != nullptr;
        }
        return other->body != self.body;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const btCollisionObject* object = objectOf(proxy);
        if (object->getUserIndex() == kColliderObject) {
            return pairs(static_cast<const ColliderEntry*>(object->getUserPointer()));
        }
        return object->getUserIndex() == kBodyObject &&
               static_cast<const BodyEntry*>(object->getUserPointer()) != self.body;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() <= 0.0f) {
            const btCollisionObjectWrapper* other = a->getCollisionObject() == self.object.get() ? b : a;
            ColliderEntry* e = entryOfShape(other->getCollisionShape());
            if (pairs(e)) {
                found.push_back(e->order);
            }
        }
        return 0;
    }

    const ColliderEntry& self;
    std::vector<std::uint64_t> found;
};

bool boxesMeet(const btCollisionObject& a, const btCollisionObject& b) {
    const btBroadphaseProxy* pa = a.getBroadphaseHandle();
    const btBroadphaseProxy* pb = b.getBroadphaseHandle();
    return pa != nullptr && pb != nullptr &&
           TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax);
}

void test(btCollisionWorld& world, btCollisionObject& trigger, btCollisionObject& other,
          TriggerCallback& callback) {
    if (boxesMeet(trigger, other) && callback.needsCollision(other.getBroadphaseHandle())) {
        world.contactPairTest(&trigger, &other, callback);
    }
}

// What may overlap one trigger. A static trigger pairs only with what moves with a body,
// so it is tested against the few bodies and their triggers instead of everything in its
// box (a hood's zone holds the whole crowd of its enemies, none of which has a body).
void findOverlaps(const ColliderEntry& trigger, const BodySync& bodies, btCollisionWorld& world,
                  TriggerCallback& callback) {
    if (trigger.body != nullptr) {
        world.contactTest(trigger.object.get(), callback);
        return;
    }
    for (const auto& [order, b] : bodies.bodies()) {
        if (b->body) {
            test(world, *trigger.object, *b->body, callback);
        }
        for (const ColliderEntry* t : b->triggers) {
            if (t->object) {
                test(world, *trigger.object, *t->object, callback);
            }
        }
    }
}

} // namespace

void TriggerDispatch::dispatch(const BodySync& bodies, btCollisionWorld& world) {
    TriggerPairs now;
    for (const auto& [order, e] : bodies.colliders()) {
        if (!e->trigger || !e->object || e->collider->gameObject().isDestroyed()) {
            continue;
        }
        TriggerCallback callback(*e);
        findOverlaps(*e, bodies, world, callback);
        for (std::uint64_t other : callback.found) {
            now.insert(makePair(order, other));
        }
    }
    const TriggerPairs before = std::exchange(pairs_, now);
    report<Collider>(
        before, now, [&bodies](std::uint64_t order) { return bodies.colliderAt(order); },
        [](Component& c, Collider& other) { c.onTriggerEnter(other); },
        [](Component& c, Collider& other) { c.onTriggerExit(other); });
}

} // namespace turf::detail
