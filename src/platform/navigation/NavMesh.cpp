/*
 * Answers point and route queries on a Detour mesh. Setup counts the tiles, prepares the search
 * and its filter, and labels each polygon with the connected piece it belongs to; the queries rely
 * on all of that. A route snaps both ends to the mesh, compares their labels, moves the goal onto
 * the start's piece when they differ, searches for a chain of polygons and reduces it to corner
 * points. Failure travels up as a zero reference or count, which the public methods turn into an
 * empty optional or a path without corners.
 */
#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <DetourCommon.h>

#include "platform/base/Log.h"
#include "platform/navigation/detail/NavMeshImpl.h"

namespace turf {

dtPolyRef NavMesh::Impl::nearest(const Vec3& point, const Vec3& halfExtents, Vec3& onMesh) const {
    float p[3], ext[3], found[3];
    nav::toDetour(point, p);
    nav::toDetour(halfExtents, ext);
    dtPolyRef ref = 0;
    // The search also succeeds when the box holds no polygon and then reports reference 0, so both
    // are tested. onMesh stays untouched in either case.
    if (dtStatusFailed(query->findNearestPoly(p, ext, &filter, &ref, found)) || ref == 0) {
        return 0;
    }
    onMesh = nav::fromDetour(found);
    return ref;
}

dtPolyRef NavMesh::Impl::nearestAnywhere(const Vec3& point, Vec3& onMesh) const {
    if (polygons == 0) {
        return 0;
    }
    // Start with a box about one agent wide and tall and grow it until it holds the
    // whole mesh as seen from the point; the first box that finds a polygon wins.
    const Vec3 centre = (boundsMin + boundsMax) * 0.5f;
    // No point of the bounds is farther off than this: the distance to the centre plus half the
    // diagonal would cover them, and the whole diagonal leaves slack.
    const float reach = glm::length(point - centre) + glm::length(boundsMax - boundsMin);
    Vec3 ext{std::max(settings.agentRadius * 4.0f, 1.0f), std::max(settings.agentHeight, 1.0f),
             std::max(settings.agentRadius * 4.0f, 1.0f)};
    while (true) {
        if (dtPolyRef ref = nearest(point, ext, onMesh)) {
            return ref;
        }
        // Tested after the search, so a box larger than reach is still tried once. With radius 0.5
        // and height 2 the half extents run 2, 8, 32; for a reach of 20 the box of 32 is the last.
        // The z extent equals x and needs no test of its own.
        if (ext.x > reach && ext.y > reach) {
            return 0;
        }
        ext *= 4.0f;
    }
}

// Expects all tiles to be in the mesh already, because the counts and island labels are taken
// once, here. On a null return the impl is destroyed together with its mesh.
std::unique_ptr<NavMesh> NavMesh::Impl::complete(std::unique_ptr<Impl> impl) {
    const dtNavMesh& nav = *impl->mesh;
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* tile = nav.getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            ++impl->tiles;
            impl->polygons += tile->header->polyCount;
        }
    }
    if (impl->polygons == 0) {
        return nullptr;
    }
    if (dtStatusFailed(impl->query->init(impl->mesh.get(), nav::kQueryNodes))) {
        log::warning("navigation mesh: cannot allocate the path search");
        return nullptr;
    }
    impl->filter.setIncludeFlags(nav::kWalkableFlag);
    impl->filter.setExcludeFlags(0);
    impl->labelIslands();
    return std::make_unique<NavMesh>(std::move(impl));
}

// Flood fill over the polygon links, with an explicit stack instead of recursion so that a large
// mesh cannot exhaust the call stack. If A links to B and C stands alone, A and B get label 0 and
// C gets 1. Labels follow links only; the query filter plays no part.
void NavMesh::Impl::labelIslands() {
    islands.clear();
    int next = 0;
    std::vector<dtPolyRef> open;
    const dtNavMesh& nav = *mesh;
    for (int t = 0; t < nav.getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav.getTile(t);
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        const dtPolyRef base = nav.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPolyRef seed = base | static_cast<dtPolyRef>(p);
            // A failed insertion means an earlier fill already reached this polygon, so the map
            // doubles as the visited set.
            if (!islands.emplace(seed, next).second) {
                continue;
            }
            open.assign(1, seed);
            while (!open.empty()) {
                const dtPolyRef ref = open.back();
                open.pop_back();
                const dtMeshTile* at = nullptr;
                const dtPoly* poly = nullptr;
                nav.getTileAndPolyByRefUnsafe(ref, &at, &poly);
                for (unsigned int k = poly->firstLink; k != DT_NULL_LINK; k = at->links[k].next) {
                    const dtPolyRef neighbour = at->links[k].ref;
                    // Labelled when pushed, not when popped, so a polygon enters the stack at most
                    // once even if several neighbours link to it.
                    if (neighbour != 0 && islands.emplace(neighbour, next).second) {
                        open.push_back(neighbour);
                    }
                }
            }
            ++next;
        }
    }
}

int NavMesh::Impl::islandOf(dtPolyRef ref) const {
    const auto it = islands.find(ref);
    // Labels start at 0, so -1 cannot be mistaken for an island.
    return it == islands.end() ? -1 : it->second;
}

// Like nearestAnywhere, but polygons of other islands are passed over, so it has to measure the
// candidates itself. The best distance carries over from box to box, and onMesh changes only when
// a closer point turns up.
dtPolyRef NavMesh::Impl::nearestOnIsland(const Vec3& point, int island, Vec3& onMesh) const {
    const Vec3 centre = (boundsMin + boundsMax) * 0.5f;
    const float reach = glm::length(point - centre) + glm::length(boundsMax - boundsMin);
    std::vector<dtPolyRef> found(4096);
    float p[3];
    nav::toDetour(point, p);
    Vec3 ext{std::max(settings.agentRadius * 4.0f, 1.0f), std::max(settings.agentHeight, 1.0f),
             std::max(settings.agentRadius * 4.0f, 1.0f)};
    dtPolyRef best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    bool confirming = false;
    while (true) {
        float e[3];
        nav::toDetour(ext, e);
        int count = 0;
        query->queryPolygons(p, e, &filter, found.data(), &count, static_cast<int>(found.size()));
        for (int i = 0; i < count; ++i) {
            if (islandOf(found[static_cast<std::size_t>(i)]) != island) {
                continue;
            }
            float closest[3];
            if (dtStatusSucceed(
                    query->closestPointOnPoly(found[static_cast<std::size_t>(i)], p, closest, nullptr))) {
                const float d = dtVdistSqr(p, closest);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = found[static_cast<std::size_t>(i)];
                    onMesh = nav::fromDetour(closest);
                }
            }
        }
        // A box finds the nearest polygon inside it; one box more catches a nearer one
        // just beyond its corners.
        if ((best != 0 && confirming) || (ext.x > reach && ext.y > reach)) {
            return best;
        }
        // Set after the exit test, so the first find buys one more round. Half extents of 2 can
        // find a point 2.8 away in a corner yet miss one 2.1 away along an axis; the next box, at
        // 4, includes it.
        confirming = best != 0;
        ext *= 2.0f;
    }
}

// Returns the number of polygons written to polys, or 0 on failure, when reached and partial mean
// nothing. The corner search must end at reached, not at end, since the goal may have been moved.
int NavMesh::Impl::route(dtPolyRef startRef, const Vec3& start, dtPolyRef endRef, const Vec3& end,
                         dtPolyRef* polys, int maxPolys, Vec3& reached, bool& partial) const {
    partial = false;
    Vec3 goal = end;
    if (const int island = islandOf(startRef); island != islandOf(endRef)) {
        // Out of reach: head for the nearest point that can be reached instead.
        endRef = nearestOnIsland(end, island, goal);
        partial = true;
        if (endRef == 0) {
            return 0;
        }
    }
    float s[3], e[3];
    nav::toDetour(start, s);
    nav::toDetour(goal, e);
    int count = 0;
    if (dtStatusFailed(query->findPath(startRef, endRef, s, e, &filter, polys, &count, maxPolys)) ||
        count == 0) {
        return 0;
    }
    // findPath can succeed with an incomplete chain when its nodes or the buffer run out, so the
    // last polygon, not the status, tells whether the goal was reached.
    if (polys[count - 1] == endRef) {
        reached = goal;
        return count;
    }
    // The search gave up early (a very long route): end at the point of the last
    // polygon closest to the target.
    partial = true;
    float closest[3];
    if (dtStatusFailed(query->closestPointOnPoly(polys[count - 1], e, closest, nullptr))) {
        return 0;
    }
    reached = nav::fromDetour(closest);
    return count;
}

// Pulls the polygon chain tight into corner points, start and end included, and appends them to
// out. On failure out is left as it was, which findPath reads as no route.
void NavMesh::Impl::corners(const Vec3& start, const Vec3& end, const dtPolyRef* polys, int count,
                            std::vector<Vec3>& out) const {
    constexpr int kMaxCorners = 512;
    std::vector<float> verts(kMaxCorners * 3);
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> refs{};
    float s[3], e[3];
    nav::toDetour(start, s);
    nav::toDetour(end, e);
    int n = 0;
    if (dtStatusFailed(query->findStraightPath(s, e, polys, count, verts.data(), flags.data(), refs.data(),
                                               &n, kMaxCorners, 0))) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        out.push_back(nav::fromDetour(&verts[static_cast<std::size_t>(i) * 3]));
    }
    // A route with more corners than fit still ends where it should.
    if (n == kMaxCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
        // An exact fit of 512 corners carries the end flag on its last point and gets no second
        // end point.
        out.push_back(end);
    }
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::samplePosition(const Vec3& point, float maxDistance) const {
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    Vec3 found;
    // The search box reaches farther at its corners than along its axes: with maxDistance 2 a
    // corner is about 3.46 away, so the true distance is checked as well.
    if (impl_->nearest(point, Vec3(maxDistance), found) == 0 || glm::distance(point, found) > maxDistance) {
        return std::nullopt;
    }
    return found;
}

std::optional<Vec3> NavMesh::reachablePointNear(const Vec3& from, const Vec3& point,
                                                float maxDistance) const {
    Vec3 start, found;
    const dtPolyRef fromRef = impl_->nearestAnywhere(from, start);
    // The distance limit applies to point alone; from is snapped to the mesh however far off it
    // is, and its island decides which polygons qualify.
    if (fromRef == 0 || impl_->nearestOnIsland(point, impl_->islandOf(fromRef), found) == 0 ||
        glm::distance(point, found) > maxDistance) {
        return std::nullopt;
    }
    return found;
}

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point) const {
    Vec3 found;
    if (impl_->nearestAnywhere(point, found) == 0) {
        return std::nullopt;
    }
    return found;
}

NavMeshPath NavMesh::findPath(const Vec3& from, const Vec3& to) const {
    NavMeshPath path;
    Vec3 start, end;
    const dtPolyRef startRef = impl_->nearestAnywhere(from, start);
    const dtPolyRef endRef = startRef != 0 ? impl_->nearestAnywhere(to, end) : 0;
    if (endRef == 0) {
        return path;
    }
    std::vector<dtPolyRef> polys(nav::kMaxRoutePolys);
    Vec3 reached;
    bool partial = false;
    const int count =
        impl_->route(startRef, start, endRef, end, polys.data(), nav::kMaxRoutePolys, reached, partial);
    if (count == 0) {
        return path;
    }
    impl_->corners(start, reached, polys.data(), count, path.corners);
    if (path.corners.empty()) {
        return path;
    }
    // Set last, so each early return above leaves the path with its default status and no corners.
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return path;
}

const NavigationSettings& NavMesh::settings() const {
    return impl_->settings;
}
int NavMesh::tileCount() const {
    return impl_->tiles;
}
int NavMesh::polygonCount() const {
    return impl_->polygons;
}
Vec3 NavMesh::boundsMin() const {
    return impl_->boundsMin;
}
Vec3 NavMesh::boundsMax() const {
    return impl_->boundsMax;
}

} // namespace turf
