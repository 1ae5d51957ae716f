#pragma once
// A scene's navigation: its mesh, built from the static colliders once the scene is set
// up, the crowd its agents walk in, and route queries for code that steers by itself
// (an autopilot walking the player along a route). The frame function calls update()
// once per frame, after the behaviours' frame steps.

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/navigation/NavAgentHandle.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavigationSettings.h"
#include "platform/scene/SceneSystem.h"

namespace turf {

class Scene;
class Component;
class NavMesh;
class NavMeshAgent;

class NavigationWorld final : public SceneSystem {
public:
    explicit NavigationWorld(Scene& scene, NavigationSettings settings = {});
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // The world of a scene (or of a component's scene), which must have one: throws
    // std::logic_error naming the scene otherwise.
    static NavigationWorld& of(const Scene& scene);
    static NavigationWorld& of(const Component& component);
    // The world of a scene; null when the scene has none.
    static NavigationWorld* find(const Scene& scene);

    const NavigationSettings& settings() const { return settings_; }

    // Builds the mesh from the scene's static colliders, replacing any earlier mesh.
    // Agents are placed on the new mesh and keep their destinations. A scene loaded from
    // a file keeps its mesh beside it (NavMeshCache) and reads it from there while its
    // geometry and settings stay the same; the log says which happened. A cache that
    // cannot be written only costs the build at the next load.
    void build();
    // The same from a triangle soup (tools and tests).
    void build(const std::vector<Vec3>& vertices, const std::vector<int>& triangles);
    const NavMesh* mesh() const { return mesh_.get(); }
    // Wall-clock time the last build (or read from the cache) took, in milliseconds.
    double lastBuildMilliseconds() const { return lastBuildMs_; }

    // The mesh point nearest `point` within `maxDistance`; nothing without a mesh.
    std::optional<Vec3> samplePosition(const Vec3& point, float maxDistance) const;
    // The mesh point nearest `point`, within `maxDistance`, that an agent at `from` can
    // walk to (see NavMesh::reachablePointNear).
    std::optional<Vec3> reachablePointNear(const Vec3& from, const Vec3& point, float maxDistance) const;
    // A route between the mesh points nearest `from` and `to` (see NavMesh::findPath).
    NavMeshPath findPath(const Vec3& from, const Vec3& to) const;

    // Moves every agent by `deltaTime` seconds.
    void update(float deltaTime);

    // The agent holding a crowd place, or null once the handle is stale.
    NavMeshAgent* agentAt(NavAgentHandle handle) const;
    // Agents registered with the world (switched on), placed on the mesh or not.
    std::size_t agentCount() const { return agents_.size(); }

    struct Crowd; // DetourCrowd objects, inside the module only

private:
    friend class NavMeshAgent;
    void attach(NavMeshAgent& agent);
    void detach(NavMeshAgent& agent);
    bool requestDestination(NavMeshAgent& agent, const Vec3& target);
    void resetPath(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, const Vec3& position);

    void installMesh(std::unique_ptr<NavMesh> mesh);
    std::unique_ptr<Crowd> makeCrowd(int places) const;
    // Doubles the crowd's room when every place is taken; false at the limit.
    bool growCrowd();
    bool place(NavMeshAgent& agent, const Vec3& position);
    void unplace(NavMeshAgent& agent);
    void warnCrowdFull(const NavMeshAgent& agent);
    bool plan(NavMeshAgent& agent, const Vec3& target);
    void stand(NavMeshAgent& agent);
    float measureRemaining(const NavMeshAgent& agent) const;
    void prepare(NavMeshAgent& agent);
    void finish(NavMeshAgent& agent, float deltaTime);

    Scene* scene_;
    NavigationSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    std::vector<NavMeshAgent*> agents_;   // registered; each leaves in onDisable
    std::vector<NavMeshAgent*> stepping_; // the agents of the frame being stepped
    double lastBuildMs_ = 0.0;
    bool crowdFullWarned_ = false; // once per scene: one line, not one per waiting agent
};

} // namespace turf
