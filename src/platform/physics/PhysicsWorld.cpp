/*
 * Runs one scene's Bullet world and keeps the links between it and its components. The work is
 * split among parts of Impl (bodies with their colliders, wheels, 3D and 2D triggers), and the
 * functions here call them in an order that matters. Components enter and leave through the add
 * and remove functions, which also set and clear their world_ pointers; adopt uses the same
 * functions to carry components over from another world.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsWorldImpl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace turf {

PhysicsWorld::Impl::Impl(PhysicsSettings s) : settings(s) {
    world.setGravity(detail::toBt(settings.gravity));
    // Static colliders only move when we move them, and we update their boxes then.
    world.setForceUpdateAllAabbs(false);
    // Bullet asks this callback in place of its own group and mask test, so it is installed only
    // when some layer pair is ignored.
    if (layerFilter.ignoresAny()) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&layerFilter);
    }
}

PhysicsWorld::Impl::~Impl() {
    // Components can outlive the world. Clearing their pointers here keeps a later onDisable or
    // destructor, such as Collider2D's, from calling into a world that is gone.
    for (const auto& [order, e] : bodies.colliders()) {
        e->collider->world_ = nullptr;
    }
    for (const auto& [order, b] : bodies.bodies()) {
        b->rigidbody->world_ = nullptr;
        b->rigidbody->entry_ = nullptr;
    }
    for (const auto& [order, c] : triggers2D.colliders()) {
        c->world_ = nullptr;
    }
    for (const auto& [order, w] : wheels.wheels()) {
        w->world_ = nullptr;
    }
}

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : impl_(std::make_unique<Impl>(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::find(const Scene& scene) {
    return scene.system<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::of(const Scene& scene) {
    return scene.requireSystem<PhysicsWorld>("physics world");
}

PhysicsWorld& PhysicsWorld::of(const Component& component) {
    return of(component.scene());
}

Vec3 PhysicsWorld::gravity() const {
    return impl_->settings.gravity;
}

void PhysicsWorld::setGravity(const Vec3& gravity) {
    impl_->settings.gravity = gravity;
    impl_->world.setGravity(detail::toBt(gravity));
    // Bullet stores gravity per body as well as in the world, so the bodies need the new value
    // too.
    impl_->bodies.applySettingsToAll();
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->settings.queriesHitTriggers;
}

void PhysicsWorld::setQueriesHitTriggers(bool hit) {
    impl_->settings.queriesHitTriggers = hit;
}

void PhysicsWorld::syncTransforms() {
    impl_->bodies.syncTransforms();
}

void PhysicsWorld::step() {
    impl_->bodies.syncTransforms();
    impl_->wheels.apply(Time::kFixedStep);
    // With 0 as the substep limit Bullet advances by exactly the time passed in, as one step. Its
    // own accumulator could otherwise round a 0.02 s call to no step or to two.
    impl_->world.stepSimulation(Time::kFixedStep, 0, Time::kFixedStep);
    impl_->bodies.writeBack();
}

void PhysicsWorld::dispatchTriggers() {
    impl_->bodies.prepare();
    impl_->triggers.dispatch(impl_->bodies, impl_->world);
    impl_->triggers2D.dispatch();
}

void PhysicsWorld::adopt(GameObject& root) {
    auto live = [](const Component& c) {
        return c.isCreated() && c.isActiveAndEnabled();
    };
    // Bodies go first, because a collider's attachment is decided when it is added. Components
    // that are not live are skipped here.
    for (Rigidbody* rb : root.getComponentsInChildren<Rigidbody>(true)) {
        if (live(*rb) && rb->world_ != this) {
            if (rb->world_ != nullptr) {
                // Leaving the old world must come before joining, since removal sets world_ to
                // null and would wipe the new link.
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
    for (WheelCollider* w : root.getComponentsInChildren<WheelCollider>(true)) {
        if (live(*w) && w->world_ != this) {
            if (w->world_ != nullptr) {
                w->world_->removeWheel(*w);
            }
            addWheel(*w);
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
    return impl_->bodies.colliders().size() + impl_->triggers2D.colliders().size();
}

std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.bodies().size();
}

std::size_t PhysicsWorld::wheelCount() const {
    return impl_->wheels.wheels().size();
}

void PhysicsWorld::addCollider(Collider& collider) {
    impl_->bodies.addCollider(collider);
    collider.world_ = this;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    collider.world_ = nullptr;
    if (impl_->bodies.removeCollider(collider)) {
        impl_->triggers.forget(collider.creationIndex());
    }
}

void PhysicsWorld::colliderChanged(Collider& collider) {
    impl_->bodies.colliderChanged(collider);
}

void PhysicsWorld::addBody(Rigidbody& body) {
    // The pointer is set before the body is handed over, and cleared only after its removal, so it
    // is valid during both calls. Colliders and wheels are unlinked before their removal instead.
    body.world_ = this;
    impl_->bodies.addBody(body);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    impl_->bodies.removeBody(body);
    body.world_ = nullptr;
}

void PhysicsWorld::bodyChanged(Rigidbody& body, bool rebuild) {
    impl_->bodies.bodyChanged(body, rebuild);
}

void PhysicsWorld::addCollider2D(Collider2D& collider) {
    impl_->triggers2D.add(collider);
    collider.world_ = this;
}

void PhysicsWorld::removeCollider2D(Collider2D& collider) {
    collider.world_ = nullptr;
    impl_->triggers2D.remove(collider);
}

void PhysicsWorld::addWheel(WheelCollider& wheel) {
    impl_->wheels.add(wheel);
    wheel.world_ = this;
}

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
    wheel.world_ = nullptr;
    impl_->wheels.remove(wheel);
}

} // namespace turf
