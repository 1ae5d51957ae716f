#pragma once
// The physics of one scene: a Bullet world holding its colliders and rigid bodies,
// trigger reports, and the queries the game asks (sphere and oriented-box overlaps, ray
// casts), all filtered by a 32-bit mask of GameObject layers.
//
// The frame function drives it once per fixed step, after the behaviours' physics steps:
//     scene.fixedUpdate(); world.step(); world.dispatchTriggers();
//
// What a step does, in order:
//  1. syncTransforms(): colliders and bodies switched on since the last step join;
//     static colliders whose transform changed move there; kinematic bodies take their
//     transform's pose; dynamic bodies whose transform was changed by code teleport.
//  2. wheels (WheelCollider) cast their rays and push their bodies;
//  3. one simulation step of Time::kFixedStep (0.02 s);
//  4. dynamic bodies write their pose back to their transforms.
//
// Queries see colliders where the last step (or syncTransforms) put them; colliders
// switched on or changed since are brought in first. They never return disabled
// colliders or colliders of inactive or destroyed objects (an object handed to
// Scene::destroy stays until the end of the frame), and return triggers only while
// queriesHitTriggers is set. Overlaps list colliders in creation order
// (Collider::creationIndex), so "the first collider" of a result is deterministic.
//
// Triggers: after each step dispatchTriggers() finds every pair of overlapping colliders
// of which at least one is a trigger and at least one moves with a Rigidbody (kinematic
// included; two static colliders never report, nor two colliders of one body). For a new
// pair every component of each collider's object gets onTriggerEnter(the other
// collider); for a pair that ended, onTriggerExit. A component's own on/off switch does
// not silence these: switching a component off stops its frame and physics steps only.
// Exits come before entries, each in collider creation order, the trigger's side first.
// A collider switched off, deactivated or destroyed while inside drops out of its pairs
// without an exit. 2D colliders are handled by the same call (see Collider2D.h).
//
// Attachment to a rigid body is decided when a collider or body is switched on; after
// moving a collider under another parent at run time, switch it off and on again.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/LayerMask.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/SceneSystem.h"

namespace turf {

class Collider;
class Collider2D;
class Component;
class GameObject;
class Rigidbody;
class Scene;
class WheelCollider;

struct PhysicsSettings {
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    // Whether overlap queries and ray casts see trigger colliders.
    bool queriesHitTriggers = true;
    // Pairs of GameObject layers (0–31, either order) whose solids pass through each
    // other. Only contacts are skipped: queries, ray casts and triggers still see both.
    // An object's layer counts as it is when it first comes near the other; a rigid body
    // counts as on its own object's layer, whatever layers its colliders' objects are on.
    std::vector<std::pair<int, int>> ignoredLayerPairs;
};

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f}; // unit, pointing out of the hit collider
    float distance = 0.0f;
    Collider* collider = nullptr;
};

class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a scene (or of a component's scene), which must have one: throws
    // std::logic_error naming the scene otherwise.
    static PhysicsWorld& of(const Scene& scene);
    static PhysicsWorld& of(const Component& component);
    // The world of a scene; null when the scene has none.
    static PhysicsWorld* find(const Scene& scene);

    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool hit);

    void step();
    void dispatchTriggers();
    // Step 1 of step() on its own: brings the world up to date with the scene.
    void syncTransforms();

    std::vector<Collider*> overlapSphere(const Vec3& center, float radius,
                                         LayerMask mask = LayerMask::everything()) const;
    // The first collider overlapSphere would list (the lowest creation order), or null,
    // without building the list.
    Collider* firstOverlapSphere(const Vec3& center, float radius,
                                 LayerMask mask = LayerMask::everything()) const;
    std::vector<Collider*> overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                      LayerMask mask = LayerMask::everything()) const;
    // The nearest collider along the ray within maxDistance. A collider that contains the
    // origin is not hit; a zero direction or a distance of 0 or less hits nothing.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      LayerMask mask = LayerMask::everything()) const;

    // Appends the world-space triangles of every enabled, non-trigger collider that
    // moves with no Rigidbody: boxes as 12 triangles, spheres and capsules as closed
    // meshes. `triangles` holds three vertex indices per triangle (into `vertices`,
    // counting what was already there); for every triangle (a, b, c), cross(b − a, c − a)
    // points out of the solid.
    void collectStaticGeometry(std::vector<Vec3>& vertices, std::vector<int>& triangles) const;

    // Moves the live colliders and bodies of `root`'s tree into this world (objects
    // carried over from the previous scene).
    void adopt(GameObject& root);

    // Diagnostics: colliders (3D and 2D), rigid bodies and wheels currently in the world.
    std::size_t colliderCount() const;
    std::size_t bodyCount() const;
    std::size_t wheelCount() const;

private:
    friend class Collider;
    friend class Collider2D;
    friend class Rigidbody;
    friend class WheelCollider;
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void bodyChanged(Rigidbody& body, bool rebuild);
    void addCollider2D(Collider2D& collider);
    void removeCollider2D(Collider2D& collider);
    void addWheel(WheelCollider& wheel);
    void removeWheel(WheelCollider& wheel);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace turf
