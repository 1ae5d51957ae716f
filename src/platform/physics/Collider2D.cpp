/*
 * Ties a 2D collider's place in its scene's physics world to its on/off state. PhysicsWorld sets
 * and clears world_, and null means the collider is in no world, so joining and leaving both test
 * it first and a second join or leave does nothing.
 */
#include "platform/physics/Collider2D.h"

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Overlap2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace turf {

Collider2D::Collider2D() : creationIndex_(detail::nextPhysicsIndex()) {}

Collider2D::~Collider2D() {
    if (world_ != nullptr) {
        world_->removeCollider2D(*this);
    }
}

bool Collider2D::overlaps(const Collider2D& other) const {
    return detail::overlaps(worldShape(), other.worldShape());
}

Vec2 Collider2D::worldCenter() const {
    // The offset lies in the object's local z = 0 plane; the world z that comes out is dropped.
    const Vec3 c = transform().transformPoint(Vec3(offset_, 0.0f));
    return {c.x, c.y};
}

void Collider2D::onEnable() {
    if (world_ != nullptr) {
        return;
    }
    if (PhysicsWorld* world = PhysicsWorld::find(scene())) {
        world->addCollider2D(*this);
    } else {
        log::warning("2D collider on '" + gameObject().name() + "': the scene has no physics world");
    }
}

void Collider2D::onDisable() {
    if (world_ != nullptr) {
        world_->removeCollider2D(*this);
    }
}

void Collider2D::onDestroy() {
    onDisable();
}

} // namespace turf
