#pragma once
// Internal: keeps Bullet's copy of a world's colliders and rigid bodies in step with the
// scene. It builds the Bullet objects of colliders and bodies that joined or changed,
// moves them to where code put their transforms before a step, and writes the simulated
// poses of dynamic bodies back afterwards. Which colliders and bodies belong to the world
// is the world's business; this class only mirrors them. Includes Bullet.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletEntries.h"
#include "platform/physics/detail/LayerIndex.h"

namespace turf::detail {

class BodySync {
public:
    // By creation order, so that every pass over them is deterministic.
    using Colliders = std::map<std::uint64_t, std::unique_ptr<ColliderEntry>>;
    using Bodies = std::map<std::uint64_t, std::unique_ptr<BodyEntry>>;

    // Both are borrowed and must outlive this; settings.gravity is read when bodies are set up.
    BodySync(btDiscreteDynamicsWorld& world, const PhysicsSettings& settings);
    ~BodySync(); // takes every object out of the Bullet world
    BodySync(const BodySync&) = delete;
    BodySync& operator=(const BodySync&) = delete;

    void addCollider(Collider& collider);
    // False when the collider has no entry here.
    bool removeCollider(const Collider& collider);
    void colliderChanged(const Collider& collider);
    void addBody(Rigidbody& body);
    // Keeps the body's velocities on it for when it joins a world again.
    void removeBody(Rigidbody& body);
    // Rebuilds the body at the next update, or applies its settings at once.
    void bodyChanged(const Rigidbody& body, bool rebuild);
    // After the world's gravity changed.
    void applySettingsToAll();

    // Builds what waits to be (re)built; cheap when nothing does.
    void prepare();
    // Before a step: brings Bullet up to date with the transforms.
    void syncTransforms();
    // After a step: dynamic bodies write their poses to their transforms.
    void writeBack();

    const Colliders& colliders() const { return colliders_; }
    // The Bullet objects by layer, for queries; up to date as of the last sync.
    LayerIndex& index() { return index_; }
    const Bodies& bodies() const { return bodies_; }
    Collider* colliderAt(std::uint64_t order) const;
    // The body's entry here, or null.
    BodyEntry* entryOf(const Rigidbody& body);

private:
    ColliderEntry* entryOf(const Collider& collider);
    BodyEntry* bodyFor(const Collider& collider);
    void unplace(ColliderEntry& entry);
    void place(ColliderEntry& entry);
    void applySettings(BodyEntry& body);
    void rebuild(BodyEntry& body);
    void moveTriggers(BodyEntry& body);
    void syncStatic(ColliderEntry& entry);
    void syncBody(BodyEntry& body);
    void fileStatic(ColliderEntry& entry);
    void fileBody(BodyEntry& body);
    void unfileBody(BodyEntry& body);

    btDiscreteDynamicsWorld& world_;
    const PhysicsSettings& settings_;
    LayerIndex index_; // before the entries, which are filed in it
    Colliders colliders_;
    Bodies bodies_;
    bool dirty_ = false; // some collider or body waits to be (re)built
};

} // namespace turf::detail
