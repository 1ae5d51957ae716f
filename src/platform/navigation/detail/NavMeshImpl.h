#pragma once
// Inside the navigation module only: the Detour objects behind NavMesh. Public headers
// never include this file, so game code sees no Detour type.

#include <memory>
#include <unordered_map>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/NavMesh.h"

namespace turf {

namespace nav {

inline constexpr unsigned short kWalkableFlag = 1;
// Search nodes of the mesh's own query: enough for routes across a city of many tiles.
inline constexpr int kQueryNodes = 4096;
// Longest polygon route a path query returns.
inline constexpr int kMaxRoutePolys = 1024;

struct DetourDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

inline void toDetour(const Vec3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vec3 fromDetour(const float* p) {
    return {p[0], p[1], p[2]};
}

} // namespace nav

struct NavMesh::Impl {
    std::unique_ptr<dtNavMesh, nav::DetourDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, nav::DetourDeleter> query;
    dtQueryFilter filter;
    NavigationSettings settings;
    Vec3 boundsMin{0.0f};
    Vec3 boundsMax{0.0f};
    int tiles = 0;
    int polygons = 0;
    // Which connected piece of the mesh each polygon belongs to: a target on another
    // piece cannot be reached, and the nearest point of the agent's own piece stands in.
    std::unordered_map<dtPolyRef, int> islands;

    // Once the tiles are in and the bounds set: counts tiles and polygons, sets up the
    // path search and the islands. Null for a mesh without polygons.
    static std::unique_ptr<NavMesh> complete(std::unique_ptr<Impl> impl);

    void labelIslands();
    int islandOf(dtPolyRef ref) const;

    // Nearest polygon within a box of the given half extents; 0 when none.
    dtPolyRef nearest(const Vec3& point, const Vec3& halfExtents, Vec3& onMesh) const;
    // Nearest polygon at any distance, searching in growing boxes; 0 for an empty mesh.
    dtPolyRef nearestAnywhere(const Vec3& point, Vec3& onMesh) const;
    // Nearest polygon of one island; 0 when the island has none near enough.
    dtPolyRef nearestOnIsland(const Vec3& point, int island, Vec3& onMesh) const;
    // Polygon route from (startRef, start) toward (endRef, end); returns the count, sets
    // `reached` to the point the route actually ends at and `partial` when that is not
    // `end` (the target lies out of reach).
    int route(dtPolyRef startRef, const Vec3& start, dtPolyRef endRef, const Vec3& end, dtPolyRef* polys,
              int maxPolys, Vec3& reached, bool& partial) const;
    // Corners of the straight route along `polys`; appends to `out`.
    void corners(const Vec3& start, const Vec3& end, const dtPolyRef* polys, int count,
                 std::vector<Vec3>& out) const;
};

} // namespace turf
