#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletEntries.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/Overlap2D.h"
#include "platform/physics/detail/ShapeMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace turf {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::toBt;
using detail::toGlm;

namespace {

// Triggers sit in a broadphase group of their own that the simulation never pairs with
// anything (mask 0); their overlaps come from explicit contact tests instead.
constexpr int kTriggerGroup = 1 << 6;
// Ray casts longer than this are cut here, to keep Bullet's float arithmetic sane.
constexpr float kRayLimit = 1.0e5f;
constexpr float kMinExtent = 1.0e-3f;
constexpr float kBoxMargin = 0.04f;

using Pair = std::pair<std::uint64_t, std::uint64_t>;

Pair makePair(std::uint64_t a, std::uint64_t b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

// Bullet damps by v ← v · (1 − d)^dt; our drag divides by (1 + drag · dt) per step.
float bulletDamping(float drag) {
    const float dt = Time::kFixedStep;
    return math::clamp01(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt));
}

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        const Vec3 h = glm::max(s.halfExtents, Vec3(kMinExtent));
        auto box = std::make_unique<btBoxShape>(toBt(h));
        // Thin boxes get a thinner margin so that the rounded edges stay inside them.
        box->setMargin(glm::min(kBoxMargin, 0.5f * glm::min(h.x, glm::min(h.y, h.z))));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(glm::max(s.radius, kMinExtent));
    case ColliderShape::Kind::Capsule: {
        const float r = glm::max(s.radius, kMinExtent);
        const float straight = glm::max(0.0f, s.height - 2.0f * r);
        if (s.axis == 0) {
            return std::make_unique<btCapsuleShapeX>(r, straight);
        }
        if (s.axis == 2) {
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        }
        return std::make_unique<btCapsuleShape>(r, straight);
    }
    }
    return nullptr;
}

float volumeOf(const ColliderShape& s) {
    constexpr float kPi = 3.14159265f;
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ColliderShape::Kind::Sphere:
        return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case ColliderShape::Kind::Capsule:
        return kPi * s.radius * s.radius *
               (glm::max(0.0f, s.height - 2.0f * s.radius) + 4.0f / 3.0f * s.radius);
    }
    return 0.0f;
}

btTransform poseOf(const Collider& c) {
    return toBt(c.worldCenter(), c.worldRotation());
}

Mat4 rigidMatrix(const Vec3& position, const Quat& rotation) {
    Mat4 m = glm::mat4_cast(rotation);
    m[3] = Vec4(position, 1.0f);
    return m;
}

ColliderEntry* entryOfShape(const btCollisionShape* shape) {
    return shape != nullptr ? static_cast<ColliderEntry*>(shape->getUserPointer()) : nullptr;
}

// The collider a ray hit: the object's own shape, or the compound child it names.
ColliderEntry* entryOfRayHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        const int child = info != nullptr ? info->m_triangleIndex : -1;
        if (child < 0 || child >= compound->getNumChildShapes()) {
            return nullptr;
        }
        shape = compound->getChildShape(child);
    }
    return entryOfShape(shape);
}

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// What queries may see.
struct QueryFilter {
    LayerMask mask;
    bool triggers = true;

    bool visible(const ColliderEntry* e) const {
        if (e == nullptr || (e->trigger && !triggers)) {
            return false;
        }
        const GameObject& o = e->collider->gameObject();
        return mask.contains(o.layer()) && !o.isDestroyed();
    }
    // Object-level filter; compound children are filtered one by one later.
    bool mayTouch(const btCollisionObject* object) const {
        if (object->getUserIndex() == detail::kColliderObject) {
            return visible(static_cast<const ColliderEntry*>(object->getUserPointer()));
        }
        return object->getUserIndex() == detail::kBodyObject;
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probe, QueryFilter filter) : probe(probe), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.mayTouch(objectOf(proxy)); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() <= 0.0f) {
            const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
            ColliderEntry* e = entryOfShape(other->getCollisionShape());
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

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.mayTouch(objectOf(proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = entryOfRayHit(r.m_collisionObject, r.m_localShapeInfo);
        // A hit at the very origin means the ray starts inside the collider.
        if (!filter.visible(e) || r.m_hitFraction <= 0.0f) {
            return m_closestHitFraction;
        }
        hit = e;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    QueryFilter filter;
    ColliderEntry* hit = nullptr;
};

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
        if (object->getUserIndex() == detail::kColliderObject) {
            return pairs(static_cast<const ColliderEntry*>(object->getUserPointer()));
        }
        return object->getUserIndex() == detail::kBodyObject &&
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

// Reports one side of a pair to every created component of the receiver's object, for
// as long as both colliders stay in the world: a handler may switch either off.
template <class C, class Call> void notify(const Ref<C>& receiver, const Ref<C>& other, const Call& call) {
    auto live = [&] {
        return receiver && other && receiver->isInWorld() && other->isInWorld() &&
               !receiver->gameObject().isDestroyed() && !other->gameObject().isDestroyed();
    };
    if (!live()) {
        return;
    }
    std::vector<Ref<Component>> components;
    for (const auto& c : receiver->gameObject().components()) {
        components.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : components) {
        if (!live()) {
            return;
        }
        if (Component* c = ref.get(); c != nullptr && c->isCreated()) {
            call(*c, *other);
        }
    }
}

// Exits, then entries; the trigger's side of each pair hears first.
template <class C, class Lookup, class Enter, class Exit>
void report(const std::set<Pair>& before, const std::set<Pair>& now, const Lookup& lookup, const Enter& enter,
            const Exit& exit) {
    std::vector<Pair> ended, started;
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(ended));
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(started));
    auto deliver = [&](const std::vector<Pair>& pairs, const auto& call) {
        for (const Pair& p : pairs) {
            C* a = lookup(p.first);
            C* b = lookup(p.second);
            if (a == nullptr || b == nullptr) {
                continue;
            }
            if (!a->isTrigger() && b->isTrigger()) {
                std::swap(a, b);
            }
            const Ref<C> first(a), second(b);
            notify(first, second, call);
            notify(second, first, call);
        }
    };
    deliver(ended, exit);
    deliver(started, enter);
}

} // namespace

struct PhysicsWorld::Impl {
    Impl(PhysicsWorld& owner, PhysicsSettings s) : owner(&owner), settings(s) {
        world.setGravity(toBt(settings.gravity));
        // Static colliders only move when we move them, and we update their boxes then.
        world.setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        for (auto& [order, e] : colliders) {
            e->collider->world_ = nullptr;
            if (e->object) {
                world.removeCollisionObject(e->object.get());
            }
        }
        for (auto& [order, b] : bodies) {
            b->rigidbody->world_ = nullptr;
            b->rigidbody->entry_ = nullptr;
            if (b->body) {
                world.removeRigidBody(b->body.get());
            }
        }
        for (auto& [order, c] : colliders2D) {
            c->world_ = nullptr;
        }
    }

    ColliderEntry* entryOf(const Collider& c) {
        auto it = colliders.find(c.creationIndex());
        return it != colliders.end() && it->second->collider == &c ? it->second.get() : nullptr;
    }
    BodyEntry* entryOf(const Rigidbody& rb) {
        auto it = bodies.find(rb.creationIndex());
        return it != bodies.end() && it->second->rigidbody == &rb ? it->second.get() : nullptr;
    }
    Collider* colliderAt(std::uint64_t order) const {
        auto it = colliders.find(order);
        return it != colliders.end() ? it->second->collider : nullptr;
    }

    // The nearest simulated Rigidbody of this world on the collider's object or a parent.
    BodyEntry* bodyFor(const Collider& c) {
        for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
            if (auto* rb = t->gameObject().getComponent<Rigidbody>(); rb != nullptr && rb->world_ == owner) {
                return entryOf(*rb);
            }
        }
        return nullptr;
    }

    void prepare() {
        if (!dirty) {
            return;
        }
        dirty = false;
        for (auto& [order, e] : colliders) {
            if (e->dirty) {
                place(*e);
            }
        }
        for (auto& [order, b] : bodies) {
            if (b->dirty) {
                rebuild(*b);
            }
        }
    }

    void unplace(ColliderEntry& e) {
        if (e.object) {
            world.removeCollisionObject(e.object.get());
            e.object.reset();
        }
        if (BodyEntry* b = e.body) {
            if (b->compound && e.btShape) {
                b->compound->removeChildShape(e.btShape.get());
            }
            std::erase(b->solids, &e);
            std::erase(b->triggers, &e);
            b->dirty = true;
            dirty = true;
            e.body = nullptr;
        }
    }

    void place(ColliderEntry& e) {
        unplace(e);
        Collider& c = *e.collider;
        e.trigger = c.isTrigger();
        e.shape = c.shape();
        e.btShape = makeShape(e.shape);
        e.btShape->setUserPointer(&e);
        e.body = bodyFor(c);
        e.dirty = false;
        if (e.body != nullptr && !e.trigger) {
            auto& solids = e.body->solids;
            solids.insert(std::upper_bound(solids.begin(), solids.end(), &e,
                                           [](const ColliderEntry* a, const ColliderEntry* b) {
                                               return a->order < b->order;
                                           }),
                          &e);
            e.body->dirty = true;
            dirty = true;
            return;
        }
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.btShape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(detail::kColliderObject);
        int flags =
            e.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (e.trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        e.object->setCollisionFlags(flags);
        e.object->setWorldTransform(poseOf(c));
        e.placed = c.transform().localToWorldMatrix();
        if (e.trigger) {
            world.addCollisionObject(e.object.get(), kTriggerGroup, 0);
        } else {
            world.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
        // Never simulated: we move these ourselves and update their boxes when we do.
        e.object->setActivationState(ISLAND_SLEEPING);
        world.updateSingleAabb(e.object.get());
        if (e.body != nullptr) {
            e.body->triggers.push_back(&e);
        }
    }

    void applySettings(BodyEntry& b) {
        const Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        if (!rb.isKinematic_) {
            btVector3 inertia(0, 0, 0);
            if (b.compound->getNumChildShapes() > 0) {
                b.compound->calculateLocalInertia(rb.mass_, inertia);
            }
            if (inertia.fuzzyZero()) {
                inertia.setValue(1, 1, 1);
                inertia *= 0.1f * rb.mass_; // a solid ball of radius 0.5
            }
            body.setMassProps(rb.mass_, inertia);
            body.updateInertiaTensor();
        }
        body.setDamping(bulletDamping(rb.drag_), bulletDamping(rb.angularDrag_));
        body.setGravity(rb.useGravity_ && !rb.isKinematic_ ? toBt(settings.gravity) : btVector3(0, 0, 0));
        auto free = [](float frozen) {
            return frozen != 0.0f ? 0.0f : 1.0f;
        };
        body.setLinearFactor(
            btVector3(free(rb.frozenPosition_.x), free(rb.frozenPosition_.y), free(rb.frozenPosition_.z)));
        const btVector3 angular = rb.freezeRotation_
                                      ? btVector3(0, 0, 0)
                                      : btVector3(free(rb.frozenRotation_.x), free(rb.frozenRotation_.y),
                                                  free(rb.frozenRotation_.z));
        body.setAngularFactor(angular);
        body.setAngularVelocity(body.getAngularVelocity() * angular);
    }

    void rebuild(BodyEntry& b) {
        Rigidbody& rb = *b.rigidbody;
        const Vec3 linear = rb.velocity();
        const Vec3 angular = rb.angularVelocity();
        if (b.body) {
            world.removeRigidBody(b.body.get());
            b.body.reset();
        }
        b.compound.reset();

        const Transform& t = rb.transform();
        const Vec3 position = t.position();
        const Quat rotation = t.rotation();
        const Quat inverse = glm::inverse(rotation);
        const Mat4 toBody = glm::inverse(rigidMatrix(position, rotation));
        struct Child {
            Vec3 position;
            Quat rotation;
        };
        std::vector<Child> children;
        Vec3 weighted(0.0f);
        float volume = 0.0f;
        for (ColliderEntry* s : b.solids) {
            const Collider& c = *s->collider;
            const Child child{inverse * (c.worldCenter() - position),
                              glm::normalize(inverse * c.worldRotation())};
            children.push_back(child);
            s->placed = toBody * c.transform().localToWorldMatrix();
            const float v = volumeOf(s->shape);
            weighted += child.position * v;
            volume += v;
        }
        b.centerOfMass = rb.hasCenterOfMass_ ? rb.centerOfMass_
                         : volume > 0.0f     ? weighted / volume
                                             : Vec3(0.0f);

        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            b.compound->addChildShape(toBt(children[i].position - b.centerOfMass, children[i].rotation),
                                      b.solids[i]->btShape.get());
        }

        const float mass = rb.isKinematic_ ? 0.0f : rb.mass_;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(detail::kBodyObject);
        int flags = b.body->getCollisionFlags();
        if (rb.isKinematic_) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        b.body->setCollisionFlags(flags);
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Bodies never sleep: code sets velocities and moves static colliders at will.
        b.body->setActivationState(DISABLE_DEACTIVATION);
        const btTransform pose = toBt(position, rotation) * b.centerOffset();
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        world.addRigidBody(b.body.get());
        applySettings(b);
        if (!rb.isKinematic_) {
            b.body->setLinearVelocity(toBt(linear));
            b.body->setAngularVelocity(toBt(angular) * b.body->getAngularFactor());
        }
        b.writtenPosition = position;
        b.writtenRotation = rotation;
        b.dirty = false;
    }

    void moveTriggers(BodyEntry& b) {
        for (ColliderEntry* e : b.triggers) {
            e->object->setWorldTransform(poseOf(*e->collider));
            world.updateSingleAabb(e->object.get());
        }
    }

    void sync() {
        prepare();
        for (auto& [order, e] : colliders) {
            if (e->body != nullptr || !e->object) {
                continue;
            }
            const Mat4 m = e->collider->transform().localToWorldMatrix();
            if (m == e->placed) {
                continue;
            }
            if (!(e->collider->shape() == e->shape)) {
                e->dirty = true;
                dirty = true;
                continue;
            }
            e->object->setWorldTransform(poseOf(*e->collider));
            e->placed = m;
            world.updateSingleAabb(e->object.get());
        }
        for (auto& [order, b] : bodies) {
            if (!b->body) {
                continue;
            }
            const Transform& t = b->rigidbody->transform();
            const Vec3 position = t.position();
            const Quat rotation = t.rotation();
            const btTransform pose = toBt(position, rotation) * b->centerOffset();
            if (b->rigidbody->isKinematic_) {
                // Only the current pose: Bullet derives the kinematic velocity from the
                // previous one, so that the body pushes what it moves into.
                b->body->setWorldTransform(pose);
                world.updateSingleAabb(b->body.get());
            } else if (position != b->writtenPosition || rotation != b->writtenRotation) {
                b->body->setWorldTransform(pose);
                b->body->setInterpolationWorldTransform(pose);
                b->body->activate(true);
                world.updateSingleAabb(b->body.get());
                b->writtenPosition = position;
                b->writtenRotation = rotation;
            }
            const Mat4 toBody = glm::inverse(rigidMatrix(position, rotation));
            const Quat inverse = glm::inverse(rotation);
            for (std::size_t i = 0; i < b->solids.size(); ++i) {
                ColliderEntry& s = *b->solids[i];
                const Collider& c = *s.collider;
                const Mat4 m = toBody * c.transform().localToWorldMatrix();
                if (m == s.placed) {
                    continue;
                }
                s.placed = m;
                if (!(c.shape() == s.shape)) {
                    s.dirty = true;
                    dirty = true;
                    continue;
                }
                const Vec3 local = inverse * (c.worldCenter() - position) - b->centerOfMass;
                b->compound->updateChildTransform(
                    static_cast<int>(i), toBt(local, glm::normalize(inverse * c.worldRotation())), true);
            }
            moveTriggers(*b);
        }
        prepare();
    }

    void writeBack() {
        for (auto& [order, b] : bodies) {
            if (!b->body || b->rigidbody->isKinematic_) {
                continue;
            }
            const btTransform pose = b->body->getWorldTransform() * b->centerOffset().inverse();
            Transform& t = b->rigidbody->transform();
            t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
            // What the transform reads back, so that the next step sees no change by code.
            b->writtenPosition = t.position();
            b->writtenRotation = t.rotation();
            moveTriggers(*b);
        }
    }

    std::vector<Collider*> overlap(const btCollisionShape& shape, const btTransform& pose, LayerMask mask) {
        prepare();
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
        probe.setWorldTransform(pose);
        OverlapCallback callback(&probe, {mask, settings.queriesHitTriggers});
        world.contactTest(&probe, callback);
        std::sort(callback.found.begin(), callback.found.end());
        callback.found.erase(std::unique(callback.found.begin(), callback.found.end()), callback.found.end());
        std::vector<Collider*> out;
        out.reserve(callback.found.size());
        for (std::uint64_t order : callback.found) {
            out.push_back(colliderAt(order));
        }
        return out;
    }

    void dispatch3D() {
        std::set<Pair> now;
        for (auto& [order, e] : colliders) {
            if (!e->trigger || !e->object || e->collider->gameObject().isDestroyed()) {
                continue;
            }
            TriggerCallback callback(*e);
            world.contactTest(e->object.get(), callback);
            for (std::uint64_t other : callback.found) {
                now.insert(makePair(order, other));
            }
        }
        const std::set<Pair> before = std::exchange(triggerPairs, now);
        report<Collider>(
            before, now, [this](std::uint64_t order) { return colliderAt(order); },
            [](Component& c, Collider& other) { c.onTriggerEnter(other); },
            [](Component& c, Collider& other) { c.onTriggerExit(other); });
    }

    void dispatch2D() {
        std::vector<std::pair<Collider2D*, ColliderShape2D>> live;
        for (auto& [order, c] : colliders2D) {
            if (!c->gameObject().isDestroyed()) {
                live.emplace_back(c, c->worldShape());
            }
        }
        std::set<Pair> now;
        for (std::size_t i = 0; i < live.size(); ++i) {
            for (std::size_t j = i + 1; j < live.size(); ++j) {
                const auto& [a, sa] = live[i];
                const auto& [b, sb] = live[j];
                if ((a->isTrigger() || b->isTrigger()) && &a->gameObject() != &b->gameObject() &&
                    detail::overlaps(sa, sb)) {
                    now.insert(makePair(a->creationIndex(), b->creationIndex()));
                }
            }
        }
        const std::set<Pair> before = std::exchange(triggerPairs2D, now);
        report<Collider2D>(
            before, now,
            [this](std::uint64_t order) {
                auto it = colliders2D.find(order);
                return it != colliders2D.end() ? it->second : nullptr;
            },
            [](Component& c, Collider2D& other) { c.onTriggerEnter2D(other); },
            [](Component& c, Collider2D& other) { c.onTriggerExit2D(other); });
    }

    static void dropPairs(std::set<Pair>& pairs, std::uint64_t order) {
        std::erase_if(pairs, [order](const Pair& p) { return p.first == order || p.second == order; });
    }

    PhysicsWorld* owner;
    PhysicsSettings settings;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<std::uint64_t, std::unique_ptr<ColliderEntry>> colliders; // by creation order
    std::map<std::uint64_t, std::unique_ptr<BodyEntry>> bodies;
    std::map<std::uint64_t, Collider2D*> colliders2D;
    std::set<Pair> triggerPairs;
    std::set<Pair> triggerPairs2D;
    bool dirty = false; // some collider or body waits to be (re)built
};

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : impl_(std::make_unique<Impl>(*this, settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::find(const Scene& scene) {
    return scene.system<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::of(const Component& component) {
    PhysicsWorld* world = find(component.scene());
    if (world == nullptr) {
        throw std::logic_error("scene '" + component.scene().name() + "' has no physics world");
    }
    return *world;
}

Vec3 PhysicsWorld::gravity() const {
    return impl_->settings.gravity;
}

void PhysicsWorld::setGravity(const Vec3& gravity) {
    impl_->settings.gravity = gravity;
    impl_->world.setGravity(toBt(gravity));
    for (auto& [order, b] : impl_->bodies) {
        if (b->body) {
            impl_->applySettings(*b);
        }
    }
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->settings.queriesHitTriggers;
}

void PhysicsWorld::setQueriesHitTriggers(bool hit) {
    impl_->settings.queriesHitTriggers = hit;
}

void PhysicsWorld::syncTransforms() {
    impl_->sync();
}

void PhysicsWorld::step() {
    impl_->sync();
    impl_->world.stepSimulation(Time::kFixedStep, 0, Time::kFixedStep);
    impl_->writeBack();
}

void PhysicsWorld::dispatchTriggers() {
    impl_->prepare();
    impl_->dispatch3D();
    impl_->dispatch2D();
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, LayerMask mask) const {
    if (!(radius >= 0.0f)) {
        return {};
    }
    const btSphereShape sphere(glm::max(radius, kMinExtent));
    return impl_->overlap(sphere, toBt(center, math::identity()), mask);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& orientation, LayerMask mask) const {
    const Vec3 h = glm::max(glm::abs(halfExtents), Vec3(kMinExtent));
    btBoxShape box(toBt(h));
    box.setMargin(glm::min(kBoxMargin, 0.5f * glm::min(h.x, glm::min(h.y, h.z))));
    return impl_->overlap(box, toBt(center, glm::normalize(orientation)), mask);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                LayerMask mask) const {
    const Vec3 dir = math::normalizedOrZero(direction);
    if (dir == Vec3(0.0f) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    impl_->prepare();
    const float length = glm::min(maxDistance, kRayLimit);
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + dir * length);
    RayCallback callback(from, to, {mask, impl_->settings.queriesHitTriggers});
    impl_->world.rayTest(from, to, callback);
    if (callback.hit == nullptr) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.point = toGlm(callback.m_hitPointWorld);
    hit.normal = math::normalizedOrZero(toGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = callback.hit->collider;
    return hit;
}

void PhysicsWorld::collectStaticGeometry(std::vector<Vec3>& vertices, std::vector<int>& triangles) const {
    impl_->prepare();
    for (const auto& [order, e] : impl_->colliders) {
        const Collider& c = *e->collider;
        if (e->trigger || e->body != nullptr || c.gameObject().isDestroyed()) {
            continue;
        }
        detail::appendMesh(c.shape(), c.worldCenter(), c.worldRotation(), vertices, triangles);
    }
}

void PhysicsWorld::adopt(GameObject& root) {
    auto live = [](const Component& c) {
        return c.isCreated() && c.isActiveAndEnabled();
    };
    for (Rigidbody* rb : root.getComponentsInChildren<Rigidbody>(true)) {
        if (live(*rb) && rb->world_ != this) {
            if (rb->world_ != nullptr) {
                rb->world_->removeBody(*rb);
            }
            addBody(*rb);
        }
    }
    for (Collider* c : root.getComponentsInChildren<Collider>(true)) {
        if (live(*c) && c->world_ != this) {
            if (c->world_ != nullptr) {
                c->world_->removeCollider(*c);
            }
            addCollider(*c);
        }
    }
    for (Collider2D* c : root.getComponentsInChildren<Collider2D>(true)) {
        if (live(*c) && c->world_ != this) {
            if (c->world_ != nullptr) {
                c->world_->removeCollider2D(*c);
            }
            addCollider2D(*c);
        }
    }
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size() + impl_->colliders2D.size();
}

std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

void PhysicsWorld::addCollider(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->order = collider.creationIndex();
    impl_->colliders[entry->order] = std::move(entry);
    impl_->dirty = true;
    collider.world_ = this;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    collider.world_ = nullptr;
    ColliderEntry* e = impl_->entryOf(collider);
    if (e == nullptr) {
        return;
    }
    impl_->unplace(*e);
    Impl::dropPairs(impl_->triggerPairs, e->order);
    impl_->colliders.erase(e->order);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
    if (ColliderEntry* e = impl_->entryOf(collider)) {
        e->dirty = true;
        impl_->dirty = true;
    }
}

void PhysicsWorld::addBody(Rigidbody& body) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &body;
    body.entry_ = entry.get();
    body.world_ = this;
    impl_->bodies[body.creationIndex()] = std::move(entry);
    impl_->dirty = true;
    // Colliders below it may now move with it.
    for (Collider* c : body.gameObject().getComponentsInChildren<Collider>(true)) {
        if (ColliderEntry* e = impl_->entryOf(*c)) {
            e->dirty = true;
        }
    }
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    BodyEntry* b = impl_->entryOf(body);
    if (b != nullptr) {
        if (b->body) {
            body.velocity_ = toGlm(b->body->getLinearVelocity());
            body.angularVelocity_ = toGlm(b->body->getAngularVelocity());
            impl_->world.removeRigidBody(b->body.get());
        }
        // Its colliders turn static (or join a body further up) at the next update.
        std::vector<ColliderEntry*> attached = b->solids;
        attached.insert(attached.end(), b->triggers.begin(), b->triggers.end());
        for (ColliderEntry* e : attached) {
            impl_->unplace(*e);
            e->dirty = true;
        }
        impl_->bodies.erase(body.creationIndex());
        impl_->dirty = true;
    }
    body.world_ = nullptr;
    body.entry_ = nullptr;
}

void PhysicsWorld::bodyChanged(Rigidbody& body, bool rebuild) {
    BodyEntry* b = impl_->entryOf(body);
    if (b == nullptr) {
        return;
    }
    if (rebuild || !b->body) {
        b->dirty = true;
        impl_->dirty = true;
    } else {
        impl_->applySettings(*b);
    }
}

void PhysicsWorld::addCollider2D(Collider2D& collider) {
    impl_->colliders2D[collider.creationIndex()] = &collider;
    collider.world_ = this;
}

void PhysicsWorld::removeCollider2D(Collider2D& collider) {
    collider.world_ = nullptr;
    auto it = impl_->colliders2D.find(collider.creationIndex());
    if (it != impl_->colliders2D.end() && it->second == &collider) {
        impl_->colliders2D.erase(it);
        Impl::dropPairs(impl_->triggerPairs2D, collider.creationIndex());
    }
}

} // namespace turf
