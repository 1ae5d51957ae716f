#pragma once
// A built navigation mesh and the queries on it. NavMeshBuilder makes one; a scene's
// NavigationWorld owns the one its agents walk on.

#include <memory>
#include <optional>

#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavigationSettings.h"

namespace turf {

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The point of the mesh nearest to `point`, if one lies within `maxDistance`.
    std::optional<Vec3> samplePosition(const Vec3& point, float maxDistance) const;
    // The point nearest to `point`, within `maxDistance`, of the piece of the mesh that an
    // agent standing at `from` walks on: never on a roof, or inside a building whose walls
    // enclose a floor of its own, that `from` cannot walk to. Nothing when that piece has
    // no point so near.
    std::optional<Vec3> reachablePointNear(const Vec3& from, const Vec3& point, float maxDistance) const;
    // The point of the mesh nearest to `point` at any distance; nothing only for an empty mesh.
    std::optional<Vec3> nearestPoint(const Vec3& point) const;
    // A route between the mesh points nearest to `from` and `to`. When `to` lies on a
    // part of the mesh that `from` cannot reach, the route is Partial and ends at the
    // reachable point closest to it.
    NavMeshPath findPath(const Vec3& from, const Vec3& to) const;

    const NavigationSettings& settings() const;
    int tileCount() const;
    int polygonCount() const;
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    // The Detour objects behind the mesh (detail/NavMeshImpl.h, inside the module only).
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace turf
