/*
 * Ties a collider to its scene's physics world and supplies the geometry its shapes share.
 * Enabling registers it, disabling removes it, and setters report changes in between. Bounds come
 * from the subclass's shape() and the current transform at each call, so nothing here needs
 * refreshing when the object moves.
 */
#include "platform/physics/Collider.h"

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace turf {

namespace detail {
std::uint64_t nextPhysicsIndex() {
    static std::uint64_t next = 0;
    return ++next;
}

Rigidbody* simulatedBodyAbove(const Component& component) {
    for (const Transform* t = &component.transform(); t != nullptr; t = t->parent()) {
        // The search starts at the component's own object; a body that is not simulated is passed
        // over and the climb goes on.
        if (auto* body = t->gameObject().getComponent<Rigidbody>(); body != nullptr && body->isSimulated()) {
            return body;
        }
    }
    return nullptr;
}
} // namespace detail

Collider::Collider() : creationIndex_(detail::nextPhysicsIndex()) {}

Collider::~Collider() {
    // Normally gone already (onDisable); this only guards a collider destroyed while the
    // world still listed it.
    if (world_ != nullptr) {
        world_->removeCollider(*this);
    }
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        shapeChanged();
    }
}

void Collider::setCenter(const Vec3& center) {
    if (center_ != center) {
        center_ = center;
        shapeChanged();
    }
}

void Collider::shapeChanged() {
    // Before registration a setter only stores its value.
    if (world_ != nullptr) {
        world_->colliderChanged(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return detail::simulatedBodyAbove(*this);
}

Vec3 Collider::worldCenter() const {
    return transform().transformPoint(center_);
}

Quat Collider::worldRotation() const {
    return transform().rotation();
}

Bounds Collider::bounds() const {
    const ColliderShape s = shape();
    const Vec3 c = worldCenter();
    const glm::mat3 r = glm::mat3_cast(worldRotation());
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // Each world axis sums the absolute shares of the three box axes: half extents of 1 turned
        // 45 degrees about Z reach about 1.41 along X and Y.
        const glm::mat3 a{glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2])};
        return {c, a * s.halfExtents};
    }
    case ColliderShape::Kind::Sphere:
        return {c, Vec3(s.radius)};
    case ColliderShape::Kind::Capsule: {
        // Height includes the caps: height 4 with radius 1 leaves a half segment of 1, so the
        // capsule reaches 2 along its axis.
        const float halfSegment = glm::max(0.0f, s.height * 0.5f - s.radius);
        return {c, glm::abs(r[s.axis]) * halfSegment + Vec3(s.radius)};
    }
    }
    return {c, Vec3(0.0f)};
}

void Collider::onEnable() {
    if (world_ != nullptr) {
        return;
    }
    if (PhysicsWorld* world = PhysicsWorld::find(scene())) {
        world->addCollider(*this);
    } else {
        log::warning("collider on '" + gameObject().name() + "': the scene has no physics world");
    }
}

void Collider::onDisable() {
    if (world_ != nullptr) {
        world_->removeCollider(*this);
    }
}

void Collider::onDestroy() {
    // Does nothing if the collider has already left its world.
    onDisable();
}

} // namespace turf
