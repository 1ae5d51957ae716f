/*
 * Holds a rigid body's settings and velocities and passes changes on to the physics world it
 * belongs to. Setters store the value first and then report it through settingsChanged, which does
 * nothing outside a world; its flag says whether the Bullet body must be built anew. Velocities
 * have two homes: the Bullet body while there is one, the member fields otherwise. Enabling joins
 * the scene's world, while disabling, destroying and the destructor leave it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletEntries.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace turf {

namespace {
// Null both without an entry and with an entry whose Bullet body is not built yet, as between
// joining a world and the next BodySync::prepare.
btRigidBody* simulated(detail::BodyEntry* entry) {
    return entry != nullptr ? entry->body.get() : nullptr;
}
} // namespace

Rigidbody::Rigidbody() : creationIndex_(detail::nextPhysicsIndex()) {}

Rigidbody::~Rigidbody() {
    if (world_ != nullptr) {
        // The world's entry keeps a raw pointer to this object, so it has to go before the object
        // does.
        world_->removeBody(*this);
    }
}

void Rigidbody::setMass(float mass) {
    // Kept above zero because addForce divides by it and Bullet takes a mass of zero to mean a
    // body that forces cannot move.
    mass_ = glm::max(mass, 1e-4f);
    settingsChanged(false);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ != kinematic) {
        isKinematic_ = kinematic;
        // The kinematic flag and its zero mass are given to the Bullet body when it is made, so a
        // real change needs a new one.
        settingsChanged(true);
    }
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    settingsChanged(false);
}

void Rigidbody::setDrag(float drag) {
    drag_ = glm::max(drag, 0.0f);
    settingsChanged(false);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = glm::max(drag, 0.0f);
    settingsChanged(false);
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    settingsChanged(false);
}

void Rigidbody::setFrozenPositionAxes(const Vec3& axes) {
    frozenPosition_ = axes;
    settingsChanged(false);
}

void Rigidbody::setFrozenRotationAxes(const Vec3& axes) {
    frozenRotation_ = axes;
    settingsChanged(false);
}

Vec3 Rigidbody::velocity() const {
    const btRigidBody* body = simulated(entry_);
    return body != nullptr ? detail::toGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* body = simulated(entry_); body != nullptr && !isKinematic_) {
        body->setLinearVelocity(detail::toBt(velocity));
        body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = simulated(entry_);
    return body != nullptr ? detail::toGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (btRigidBody* body = simulated(entry_); body != nullptr && !isKinematic_) {
        body->setAngularVelocity(detail::toBt(radiansPerSecond));
        body->activate(true);
    }
}

Vec3 Rigidbody::centerOfMass() const {
    if (hasCenterOfMass_) {
        return centerOfMass_;
    }
    return entry_ != nullptr ? entry_->centerOfMass : Vec3(0.0f);
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
    hasCenterOfMass_ = true;
    centerOfMass_ = local;
    // The child shapes are stored relative to the centre of mass, so moving it means building the
    // compound again.
    settingsChanged(true);
}

void Rigidbody::resetCenterOfMass() {
    hasCenterOfMass_ = false;
    settingsChanged(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return transform().position() + transform().rotation() * centerOfMass();
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    btRigidBody* body = simulated(entry_);
    switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
        // Spread over the next step; Bullet clears forces after every step.
        if (body != nullptr) {
            // Bullet expects a force, so an acceleration of 3 on a mass of 2 is passed as 6.
            body->applyCentralForce(detail::toBt(mode == ForceMode::Force ? force : force * mass_));
            body->activate(true);
        }
        break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange:
        if (body != nullptr) {
            body->applyCentralImpulse(detail::toBt(mode == ForceMode::Impulse ? force : force * mass_));
            body->activate(true);
        } else {
            // Without a Bullet body the change is kept in the field, from which the first rebuild
            // starts: an impulse of 10 on a mass of 4 adds 2.5.
            velocity_ += mode == ForceMode::Impulse ? force / mass_ : force;
        }
        break;
    }
}

void Rigidbody::settingsChanged(bool rebuild) {
    if (world_ != nullptr) {
        world_->bodyChanged(*this, rebuild);
    }
}

void Rigidbody::onEnable() {
    if (world_ != nullptr) {
        return;
    }
    if (PhysicsWorld* world = PhysicsWorld::find(scene())) {
        world->addBody(*this);
    } else {
        log::warning("rigid body on '" + gameObject().name() + "': the scene has no physics world");
    }
}

void Rigidbody::onDisable() {
    if (world_ != nullptr) {
        world_->removeBody(*this);
    }
}

void Rigidbody::onDestroy() {
    onDisable();
}

} // namespace turf
