#pragma once
// A character that walks its object over the scene's navigation mesh: it plans a route
// to its destination, steers around other agents, moves the object's transform and
// turns it toward where it is going. The scene's NavigationWorld moves every agent once
// per frame. A switched-off agent (or one on an inactive object) leaves the crowd: it
// neither moves nor steers, and it has no path when it is switched on again.

#include "platform/math/MathUtil.h"
#include "platform/navigation/NavAgentHandle.h"
#include "platform/scene/Component.h"

namespace turf {

class NavigationWorld;

class NavMeshAgent final : public Component {
public:
    // Tuning, read every frame (scene-file fields of the same names).
    float speed = 3.5f;            // top speed, metres per second
    float acceleration = 8.0f;     // metres per second squared, for speeding up and braking
    float angularSpeed = 120.0f;   // how fast the object turns to its heading, degrees per second
    float stoppingDistance = 0.0f; // the agent stops once its route is this short
    float radius = 0.5f;           // kept free of other agents
    float height = 2.0f;
    float baseOffset = 0.0f; // height of the object's pivot above the mesh surface
    // Stands still while set, keeping its route; moves on when cleared.
    bool isStopped = false;

    // Plans a route to `target`. A target off the mesh leads to the nearest mesh point,
    // and one that cannot be reached to the reachable point closest to it. False when
    // no route can be planned yet (no mesh, or the agent is not on it); the target is
    // kept and planned for once the agent is placed.
    bool setDestination(const Vec3& target);
    // The point the agent is heading for (on the mesh once a route was planned).
    const Vec3& destination() const { return destination_; }
    // Zero exactly while the agent stands.
    Vec3 velocity() const { return velocity_; }
    // Length of the rest of the route; 0 without one.
    float remainingDistance() const { return remaining_; }
    bool hasPath() const { return hasPath_; }
    // Whether the agent stands on the mesh and takes part in the crowd.
    bool isOnNavMesh() const;
    // Forgets the route; the agent slows to a stand.
    void resetPath();
    // Moves the agent (and its object) to the mesh point nearest `position` at once and
    // forgets the route. False when no mesh point is near.
    bool warp(const Vec3& position);

    NavAgentHandle agentHandle() const { return agent_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class NavigationWorld;

    NavigationWorld* world_ = nullptr; // the world the agent is registered with
    NavAgentHandle agent_{};           // its place in the crowd, while on the mesh
    Vec3 goal_{0.0f};                  // the target asked for (on the mesh once planned)
    Vec3 destination_{0.0f};           // where the route ends
    bool wantsDestination_ = false;    // a target waits for the agent to be placed
    bool hasPath_ = false;
    bool arrived_ = false;   // within stopping distance; the crowd holds it still
    bool holding_ = false;   // held still by isStopped
    bool truncated_ = false; // the route is longer than the crowd keeps; replanned on the way
    Vec3 velocity_{0.0f};
    float remaining_ = 0.0f;
    Vec3 written_{0.0f}; // the position last given to the transform
    bool placeWarned_ = false;
};

} // namespace turf
