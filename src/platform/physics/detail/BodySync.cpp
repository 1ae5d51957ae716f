/*
 * Keeps a Bullet world in step with the scene's colliders and rigid bodies. Changes that need new
 * Bullet objects mark entries dirty, and prepare later places the dirty colliders and then
 * rebuilds the dirty bodies. syncTransforms carries poses from the transforms into Bullet, and
 * writeBack carries the simulated ones back. Solid colliders under a body become children of its
 * compound shape; triggers and colliders without a body get collision objects of their own.
 * Objects are also filed by layer in index_, which has to be refreshed when they move or change
 * layer.
 */
#include "platform/physics/detail/BodySync.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/BulletShapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf::detail {

namespace {

// Triggers sit in a broadphase group of their own that the simulation never pairs with
// anything (mask 0); their overlaps come from explicit contact tests instead.
constexpr int kTriggerGroup = 1 << 6;

// Bullet damps by v ← v · (1 − d)^dt; our drag divides by (1 + drag · dt) per step.
float bulletDamping(float drag) {
    const float dt = Time::kFixedStep;
    // Raising Bullet's factor 1 − d to the power dt has to give 1 / (1 + drag · dt), which solves
    // to this d. With drag 1 and a step of 0.02, for example, d is 1 − 1.02^−50 ≈ 0.63, and
    // 0.37^0.02 ≈ 0.98 ≈ 1 / 1.02.
    return math::clamp01(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt));
}

btTransform poseOf(const Collider& c) {
    return toBt(c.worldCenter(), c.worldRotation());
}

// Leaves scale out, so that after multiplying by its inverse a collider's matrix still shows its
// full scale and a change of scale is noticed.
Mat4 rigidMatrix(const Vec3& position, const Quat& rotation) {
    Mat4 m = glm::mat4_cast(rotation);
    m[3] = Vec4(position, 1.0f);
    return m;
}

} // namespace

BodySync::BodySync(btDiscreteDynamicsWorld& world, const PhysicsSettings& settings)
    : world_(world), settings_(settings) {}

// The Bullet world holds raw pointers to these objects, so they are taken out before the maps free
// them. That world must outlive this object.
BodySync::~BodySync() {
    for (auto& [order, e] : colliders_) {
        if (e->object) {
            world_.removeCollisionObject(e->object.get());
        }
    }
    for (auto& [order, b] : bodies_) {
        if (b->body) {
            world_.removeRigidBody(b->body.get());
        }
    }
}

void BodySync::addCollider(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->order = collider.creationIndex();
    colliders_[entry->order] = std::move(entry);
    dirty_ = true;
}

bool BodySync::removeCollider(const Collider& collider) {
    ColliderEntry* e = entryOf(collider);
    if (e == nullptr) {
        return false;
    }
    // Has to come before the erase, which frees the shape and object that Bullet may still point
    // at.
    unplace(*e);
    colliders_.erase(e->order);
    return true;
}

void BodySync::colliderChanged(const Collider& collider) {
    if (ColliderEntry* e = entryOf(collider)) {
        e->dirty = true;
        dirty_ = true;
    }
}

void BodySync::addBody(Rigidbody& body) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &body;
    // The entry is on the heap and keeps its address when the map changes, so this pointer holds
    // until removeBody clears it.
    body.entry_ = entry.get();
    bodies_[body.creationIndex()] = std::move(entry);
    dirty_ = true;
    // Colliders below it may now move with it.
    for (Collider* c : body.gameObject().getComponentsInChildren<Collider>(true)) {
        if (ColliderEntry* e = entryOf(*c)) {
            e->dirty = true;
        }
    }
}

void BodySync::removeBody(Rigidbody& body) {
    BodyEntry* b = entryOf(body);
    if (b != nullptr) {
        unfileBody(*b);
        if (b->body) {
            // Saves the simulated velocities in the fields that velocity() and angularVelocity()
            // read once the body is gone, so a body that joins a world again carries on with them.
            body.velocity_ = toGlm(b->body->getLinearVelocity());
            body.angularVelocity_ = toGlm(b->body->getAngularVelocity());
            world_.removeRigidBody(b->body.get());
        }
        // Its colliders turn static (or join a body further up) at the next update.
        std::vector<ColliderEntry*> attached = b->solids;
        attached.insert(attached.end(), b->triggers.begin(), b->triggers.end());
        // Works on a copy of the lists because unplace erases from the originals. It also reaches
        // the body through the entry, so the body's entry is erased only afterwards.
        for (ColliderEntry* e : attached) {
            unplace(*e);
            e->dirty = true;
        }
        bodies_.erase(body.creationIndex());
        dirty_ = true;
    }
    body.entry_ = nullptr;
}

void BodySync::bodyChanged(const Rigidbody& body, bool rebuild) {
    BodyEntry* b = entryOf(body);
    if (b == nullptr) {
        return;
    }
    // Plain settings go straight to a live Bullet body. A body still to be built has nothing to
    // apply them to, so it waits for prepare, which reads them all.
    if (rebuild || !b->body) {
        b->dirty = true;
        dirty_ = true;
    } else {
        applySettings(*b);
    }
}

void BodySync::applySettingsToAll() {
    for (auto& [order, b] : bodies_) {
        if (b->body) {
            applySettings(*b);
        }
    }
}

Collider* BodySync::colliderAt(std::uint64_t order) const {
    auto it = colliders_.find(order);
    return it != colliders_.end() ? it->second->collider : nullptr;
}

ColliderEntry* BodySync::entryOf(const Collider& c) {
    auto it = colliders_.find(c.creationIndex());
    return it != colliders_.end() && it->second->collider == &c ? it->second.get() : nullptr;
}

BodyEntry* BodySync::entryOf(const Rigidbody& rb) {
    auto it = bodies_.find(rb.creationIndex());
    return it != bodies_.end() && it->second->rigidbody == &rb ? it->second.get() : nullptr;
}

// The nearest simulated Rigidbody of this world on the collider's object or a parent.
BodyEntry* BodySync::bodyFor(const Collider& c) {
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
        if (const auto* rb = t->gameObject().getComponent<Rigidbody>()) {
            // A Rigidbody without an entry here is passed over rather than ending the search, so a
            // collider under a disabled one can join a body further up.
            if (BodyEntry* b = entryOf(*rb)) {
                return b;
            }
        }
    }
    return nullptr;
}

void BodySync::prepare() {
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    // Colliders go first: place moves them in and out of the bodies' lists and marks those bodies
    // dirty, so the second loop builds each one once, with its final children.
    for (auto& [order, e] : colliders_) {
        if (e->dirty) {
            place(*e);
        }
    }
    for (auto& [order, b] : bodies_) {
        if (b->dirty) {
            rebuild(*b);
        }
    }
}

void BodySync::unplace(ColliderEntry& e) {
    index_.remove(e.leaf);
    if (e.object) {
        world_.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (BodyEntry* b = e.body) {
        // The compound points at the shape, so the child comes out before the shape is replaced or
        // freed. Bullet fills the gap with its last child, so child indices match solids again
        // only after the rebuild that the dirty mark below asks for.
        if (b->compound && e.btShape) {
            b->compound->removeChildShape(e.btShape.get());
        }
        std::erase(b->solids, &e);
        std::erase(b->triggers, &e);
        b->dirty = true;
        dirty_ = true;
        e.body = nullptr;
    }
}

void BodySync::place(ColliderEntry& e) {
    // The old object and compound may still use the shape that is about to be replaced, so they
    // let go of it first.
    unplace(e);
    Collider& c = *e.collider;
    e.trigger = c.isTrigger();
    // Kept so that syncStatic and syncBody can tell a change of size, which needs a new Bullet
    // shape, from a mere move.
    e.shape = c.shape();
    e.btShape = makeShape(e.shape);
    e.btShape->setUserPointer(&e);
    e.body = bodyFor(c);
    e.dirty = false;
    // A solid on a body gets no collision object of its own; rebuild adds its shape to the
    // compound.
    if (e.body != nullptr && !e.trigger) {
        auto& solids = e.body->solids;
        // Sorted by creation order, so the compound's children come out in the same order however
        // the colliders were placed.
        solids.insert(std::upper_bound(
                          solids.begin(), solids.end(), &e,
                          [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; }),
                      &e);
        e.body->dirty = true;
        dirty_ = true;
        return;
    }
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.btShape.get());
    e.object->setUserPointer(&e);
    e.object->setUserIndex(kColliderObject);
    // An entry that has a body and still gets here is a trigger, which moveTriggers carries along;
    // one without a body stays static until its transform changes.
    int flags =
        e.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    e.object->setCollisionFlags(flags);
    e.object->setWorldTransform(poseOf(c));
    // The world matrix for objects of their own. For a body's solids, rebuild and syncBody store
    // the matrix relative to the body instead.
    e.placed = c.transform().localToWorldMatrix();
    if (e.trigger) {
        world_.addCollisionObject(e.object.get(), kTriggerGroup, 0);
    } else {
        // The mask leaves out the static group, so static colliders are never paired with one
        // another.
        world_.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    // Never simulated: we move these ourselves and update their boxes when we do.
    e.object->setActivationState(ISLAND_SLEEPING);
    world_.updateSingleAabb(e.object.get());
    fileStatic(e);
    if (e.body != nullptr) {
        e.body->triggers.push_back(&e);
    }
}

void BodySync::applySettings(BodyEntry& b) {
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
    body.setGravity(rb.useGravity_ && !rb.isKinematic_ ? toBt(settings_.gravity) : btVector3(0, 0, 0));
    auto free = [](float frozen) {
        return frozen != 0.0f ? 0.0f : 1.0f;
    };
    body.setLinearFactor(
        btVector3(free(rb.frozenPosition_.x), free(rb.frozenPosition_.y), free(rb.frozenPosition_.z)));
    const btVector3 angular =
        rb.freezeRotation_
            ? btVector3(0, 0, 0)
            : btVector3(free(rb.frozenRotation_.x), free(rb.frozenRotation_.y), free(rb.frozenRotation_.z));
    body.setAngularFactor(angular);
    // The angular factor limits later changes but not the spin the body already has, so that is
    // removed here: (1, 2, 3) with Y frozen becomes (1, 0, 3).
    body.setAngularVelocity(body.getAngularVelocity() * angular);
}

void BodySync::rebuild(BodyEntry& b) {
    Rigidbody& rb = *b.rigidbody;
    // Read while the old Bullet body still exists, since the getters prefer it over the stored
    // fields; a dynamic body gets both back below.
    const Vec3 linear = rb.velocity();
    const Vec3 angular = rb.angularVelocity();
    if (b.body) {
        unfileBody(b);
        world_.removeRigidBody(b.body.get());
        b.body.reset();
    }
    // Released after the body, which points at it.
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
        // World offsets are turned into the body's axes but not divided by its scale, so child
        // positions stay in world units.
        const Child child{inverse * (c.worldCenter() - position),
                          glm::normalize(inverse * c.worldRotation())};
        children.push_back(child);
        s->placed = toBody * c.transform().localToWorldMatrix();
        const float v = volumeOf(s->shape);
        weighted += child.position * v;
        volume += v;
    }
    // An explicit centre wins. Otherwise a volume of 1 at x = 0 and one of 3 at x = 4 give 12 / 4
    // = 3, and no volume at all gives the origin instead of a division by zero.
    b.centerOfMass = rb.hasCenterOfMass_ ? rb.centerOfMass_ : volume > 0.0f ? weighted / volume : Vec3(0.0f);

    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        // Bullet turns a body about the origin of its shape, so the children are shifted to put
        // the centre of mass there. They are added in the order of solids, and syncBody relies on
        // one index serving both.
        b.compound->addChildShape(toBt(children[i].position - b.centerOfMass, children[i].rotation),
                                  b.solids[i]->btShape.get());
    }

    const float mass = rb.isKinematic_ ? 0.0f : rb.mass_;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    int flags = b.body->getCollisionFlags();
    if (rb.isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    b.body->setCollisionFlags(flags);
    // With this flag addRigidBody does not put the world's gravity on the body, so the value
    // chosen by applySettings stands, zero included.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bodies never sleep: code sets velocities and moves static colliders at will.
    b.body->setActivationState(DISABLE_DEACTIVATION);
    const btTransform pose = toBt(position, rotation) * b.centerOffset();
    b.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from this earlier pose, so making both equal
    // keeps a rebuild from looking like a sudden move.
    b.body->setInterpolationWorldTransform(pose);
    world_.addRigidBody(b.body.get());
    applySettings(b);
    if (!rb.isKinematic_) {
        b.body->setLinearVelocity(toBt(linear));
        // Comes after applySettings, whose angular factor strips spin about frozen axes from the
        // restored velocity.
        b.body->setAngularVelocity(toBt(angular) * b.body->getAngularFactor());
    }
    // Records the pose just used, so that syncBody does not mistake it for a move by code.
    b.writtenPosition = position;
    b.writtenRotation = rotation;
    b.dirty = false;
    fileBody(b);
}

// Triggers are not part of the compound, so they would stay behind if this were not called after
// their body moves.
void BodySync::moveTriggers(BodyEntry& b) {
    for (ColliderEntry* e : b.triggers) {
        e->object->setWorldTransform(poseOf(*e->collider));
        world_.updateSingleAabb(e->object.get());
        fileStatic(*e);
    }
}

void BodySync::fileStatic(ColliderEntry& e) {
    index_.file(e.leaf, e.collider->gameObject().layer(), *e.object);
}

// Files the same Bullet body once for each layer its solids are on. Solids on layers 0, 3 and 3
// give the bits 1 + 8 = 9 and so two leaves. Layers have to lie in 0 to 31 to fit the mask.
void BodySync::fileBody(BodyEntry& b) {
    std::uint32_t layers = 0;
    for (const ColliderEntry* s : b.solids) {
        layers |= 1u << s->collider->gameObject().layer();
    }
    // A layer none of its solids is on any more.
    for (LayerIndex::Leaf& leaf : b.leaves) {
        if ((layers & (1u << leaf.layer)) == 0) {
            index_.remove(leaf);
        }
    }
    std::erase_if(b.leaves, [](const LayerIndex::Leaf& leaf) { return leaf.node == nullptr; });
    // Clearing the lowest set bit each round visits just the layers in use: 9 yields layer 0, then
    // 8 yields layer 3, then the loop ends.
    for (std::uint32_t bits = layers; bits != 0; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        auto it = std::find_if(b.leaves.begin(), b.leaves.end(),
                               [layer](const LayerIndex::Leaf& leaf) { return leaf.layer == layer; });
        if (it == b.leaves.end()) {
            it = b.leaves.insert(b.leaves.end(), LayerIndex::Leaf{});
        }
        index_.file(*it, layer, *b.body);
    }
}

void BodySync::unfileBody(BodyEntry& b) {
    for (LayerIndex::Leaf& leaf : b.leaves) {
        index_.remove(leaf);
    }
    b.leaves.clear();
}

void BodySync::syncTransforms() {
    // Brings entries and child lists up to date first, since the loops below rely on solids and
    // compound children matching.
    prepare();
    for (auto& [order, e] : colliders_) {
        if (e->body == nullptr && e->object) {
            syncStatic(*e);
        }
    }
    for (auto& [order, b] : bodies_) {
        if (b->body) {
            syncBody(*b);
        }
    }
    // The loops may have found shapes whose size changed; this places them again before
    // syncTransforms returns.
    prepare();
}

void BodySync::syncStatic(ColliderEntry& e) {
    const Mat4 m = e.collider->transform().localToWorldMatrix();
    if (m == e.placed) {
        if (e.leaf.layer != e.collider->gameObject().layer()) {
            fileStatic(e); // switched to another layer where it stands
        }
        return;
    }
    // A change of scale can alter the shape itself, which moving the object would not show, so the
    // collider is left for prepare to place anew.
    if (!(e.collider->shape() == e.shape)) {
        e.dirty = true;
        dirty_ = true;
        return;
    }
    e.object->setWorldTransform(poseOf(*e.collider));
    e.placed = m;
    world_.updateSingleAabb(e.object.get());
    fileStatic(e);
}

void BodySync::syncBody(BodyEntry& b) {
    const Transform& t = b.rigidbody->transform();
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    const btTransform pose = toBt(position, rotation) * b.centerOffset();
    if (b.rigidbody->isKinematic_) {
        // Only the current pose: Bullet derives the kinematic velocity from the
        // previous one, so that the body pushes what it moves into.
        b.body->setWorldTransform(pose);
        world_.updateSingleAabb(b.body.get());
    } else if (position != b.writtenPosition || rotation != b.writtenRotation) {
        // The transform is not where it was last written, so code has moved it. Setting both poses
        // makes this a jump, and the velocity is left alone.
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
        world_.updateSingleAabb(b.body.get());
        b.writtenPosition = position;
        b.writtenRotation = rotation;
    }
    const Mat4 toBody = glm::inverse(rigidMatrix(position, rotation));
    const Quat inverse = glm::inverse(rotation);
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        ColliderEntry& s = *b.solids[i];
        const Collider& c = *s.collider;
        // Taken relative to the body, so this compares where the collider sits on it rather than
        // where both are in the world.
        const Mat4 m = toBody * c.transform().localToWorldMatrix();
        if (m == s.placed) {
            continue;
        }
        s.placed = m;
        if (!(c.shape() == s.shape)) {
            s.dirty = true;
            dirty_ = true;
            continue;
        }
        const Vec3 local = inverse * (c.worldCenter() - position) - b.centerOfMass;
        // Only the child's pose changes here; the centre of mass stays as the last rebuild set it.
        // The final argument has the compound recompute its bounds.
        b.compound->updateChildTransform(static_cast<int>(i),
                                         toBt(local, glm::normalize(inverse * c.worldRotation())), true);
    }
    fileBody(b);
    moveTriggers(b);
}

void BodySync::writeBack() {
    for (auto& [order, b] : bodies_) {
        // A kinematic body takes its pose from the transform, so there is nothing to write back.
        if (!b->body || b->rigidbody->isKinematic_) {
            continue;
        }
        // Bullet's pose is that of the centre of mass; undoing the offset gives the pose of the
        // object's origin.
        const btTransform pose = b->body->getWorldTransform() * b->centerOffset().inverse();
        Transform& t = b->rigidbody->transform();
        t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
        // What the transform reads back, so that the next step sees no change by code.
        b->writtenPosition = t.position();
        b->writtenRotation = t.rotation();
        fileBody(*b);
        moveTriggers(*b);
    }
}

} // namespace turf::detail
