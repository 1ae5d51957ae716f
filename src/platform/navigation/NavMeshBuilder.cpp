#include "platform/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <thread>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/base/Log.h"
#include "platform/navigation/detail/NavMeshImpl.h"

namespace turf {
namespace {

// Recast sizes a tile's contour list by its region count and, when regions have holes
// (a street block round a building, a yard round a kiosk), doubles the list and says
// so as a warning. Nothing is lost or wrong in the mesh, and any city has such tiles.
bool isContourListGrowth(std::string_view message) {
    return message.starts_with("rcBuildContours: Expanding max contours");
}

// Keeps Recast's warnings and errors (progress notes are dropped) until the tile
// builders are done, so that only the building thread writes to the log.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) {}
    std::vector<std::string> messages;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        const std::string_view message(msg, static_cast<std::size_t>(len));
        if ((category == RC_LOG_WARNING || category == RC_LOG_ERROR) && !isContourListGrowth(message)) {
            messages.emplace_back(message);
        }
    }
};

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(unsigned char* p) const { dtFree(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, RecastDeleter>;

struct TileData {
    RecastPtr<unsigned char> data;
    int size = 0;
};

// The triangles whose footprint touches one tile (its border included).
struct TileInput {
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

unsigned int nextPowerOfTwo(unsigned int v) {
    unsigned int p = 1;
    while (p < v) {
        p <<= 1;
    }
    return p;
}

int log2Floor(unsigned int v) {
    int r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

rcConfig tileConfig(const NavigationSettings& s, int tileCells) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Long edges are split so that agents get polygons of a sensible size to steer on.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Islands smaller than about 8 x 8 cells are dropped, regions below 20 x 20 merged.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = tileCells;
    // Tiles overlap by the agent radius plus a margin so that their edges line up.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = tileCells + cfg.borderSize * 2;
    cfg.height = tileCells + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    return cfg;
}

TileData buildTile(rcContext& ctx, const rcConfig& cfg, const NavigationSettings& s,
                   const std::vector<float>& verts, const TileInput& input, int tx, int ty) {
    TileData out;
    const int vertexCount = static_cast<int>(verts.size() / 3);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return out;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertexCount, input.triangles.data(), input.areas.data(),
                              static_cast<int>(input.areas.size()), *solid, cfg.walkableClimb)) {
        return out;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        return out;
    }
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return out;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return out;
    }
    if (contours->nconts == 0) {
        return out;
    }
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) {
        return out;
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        return out;
    }
    if (poly->npolys == 0) {
        return out;
    }
    for (int i = 0; i < poly->npolys; ++i) {
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? nav::kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = tx;
    params.tileY = ty;
    params.tileLayer = 0;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &out.size)) {
        ctx.log(RC_LOG_ERROR, "tile %d,%d could not be packed", tx, ty);
        return out;
    }
    out.data.reset(data);
    return out;
}

} // namespace

NavMeshBuilder::NavMeshBuilder(NavigationSettings settings, int tileCells)
    : settings_(settings), tileCells_(std::max(16, tileCells)) {}

std::unique_ptr<NavMesh> NavMeshBuilder::build(const std::vector<Vec3>& vertices,
                                               const std::vector<int>& triangles) const {
    const NavigationSettings& s = settings_;
    const int vertexCount = static_cast<int>(vertices.size());

    // Keep the valid triangles and classify them. Colliders hand over closed shapes
    // whose winding depends on who made them, so a face counts as walkable when its
    // normal is close enough to up or to down: on a closed shape the downward faces lie
    // inside solid voxels and never end up on top.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(triangles.size());
    std::size_t skipped = 0;
    const float walkableCos = std::cos(s.agentMaxSlope * math::kDeg2Rad);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            ++skipped;
            continue;
        }
        const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        const float len = glm::length(n);
        if (!(len > 0.0f)) {
            continue; // degenerate (or not finite)
        }
        tris.insert(tris.end(), {a, b, c});
        areas.push_back(std::abs(n.y) / len > walkableCos ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    if (skipped > 0 || triangles.size() % 3 != 0) {
        log::warning("navigation mesh: skipped " + std::to_string(skipped) +
                     " triangles with vertex indices out of range");
    }
    if (areas.empty() || std::find(areas.begin(), areas.end(), RC_WALKABLE_AREA) == areas.end()) {
        return nullptr;
    }

    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int index : tris) {
        lo = glm::min(lo, vertices[static_cast<std::size_t>(index)]);
        hi = glm::max(hi, vertices[static_cast<std::size_t>(index)]);
    }
    // Head room above the highest surface, a voxel below the lowest.
    lo.y -= s.cellHeight;
    hi.y += s.agentHeight;

    std::vector<float> verts(vertices.size() * 3);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        nav::toDetour(vertices[i], &verts[i * 3]);
    }

    const rcConfig base = tileConfig(s, tileCells_);
    const float tileWorld = static_cast<float>(tileCells_) * s.cellSize;
    // Detour's 32-bit polygon references share 22 bits between tile and polygon index.
    constexpr double kMaxTiles = 1 << 14;
    const double spanX = std::max(1.0, std::ceil(static_cast<double>(hi.x - lo.x) / tileWorld));
    const double spanZ = std::max(1.0, std::ceil(static_cast<double>(hi.z - lo.z) / tileWorld));
    if (!(spanX * spanZ <= kMaxTiles)) {
        log::warning("navigation mesh: the world needs more tiles than fit; raise cellSize");
        return nullptr;
    }
    const int tilesX = static_cast<int>(spanX);
    const int tilesZ = static_cast<int>(spanZ);
    const int tileBits = std::min(log2Floor(nextPowerOfTwo(static_cast<unsigned>(tilesX * tilesZ))), 14);
    const int polyBits = 22 - tileBits;

    auto impl = std::make_unique<NavMesh::Impl>();
    impl->settings = s;
    impl->mesh.reset(dtAllocNavMesh());
    impl->query.reset(dtAllocNavMeshQuery());
    dtNavMeshParams meshParams{};
    nav::toDetour(lo, meshParams.orig);
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    if (!impl->mesh || !impl->query || dtStatusFailed(impl->mesh->init(&meshParams))) {
        log::warning("navigation mesh: cannot allocate the mesh");
        return nullptr;
    }

    // Sort the triangles into the tiles their footprint (grown by the border) touches.
    const float border = static_cast<float>(base.borderSize) * s.cellSize;
    std::vector<TileInput> inputs(static_cast<std::size_t>(tilesX * tilesZ));
    for (std::size_t t = 0; t < areas.size(); ++t) {
        const Vec3& a = vertices[static_cast<std::size_t>(tris[t * 3])];
        const Vec3& b = vertices[static_cast<std::size_t>(tris[t * 3 + 1])];
        const Vec3& c = vertices[static_cast<std::size_t>(tris[t * 3 + 2])];
        const Vec3 tmin = glm::min(a, glm::min(b, c)), tmax = glm::max(a, glm::max(b, c));
        const auto cell = [&](float v, float origin, int count) {
            return std::clamp(static_cast<int>(std::floor((v - origin) / tileWorld)), 0, count - 1);
        };
        const int x0 = cell(tmin.x - border, lo.x, tilesX), x1 = cell(tmax.x + border, lo.x, tilesX);
        const int z0 = cell(tmin.z - border, lo.z, tilesZ), z1 = cell(tmax.z + border, lo.z, tilesZ);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                TileInput& in = inputs[static_cast<std::size_t>(z * tilesX + x)];
                in.triangles.insert(in.triangles.end(), {tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]});
                in.areas.push_back(areas[t]);
            }
        }
    }

    // Tiles are independent until they join the mesh: build them on every core, then
    // add them here in order.
    const int tileCount = tilesX * tilesZ;
    std::vector<TileData> built(static_cast<std::size_t>(tileCount));
    std::atomic<int> nextTile{0};
    const auto worker = [&](BuildContext& ctx) {
        for (int i = nextTile++; i < tileCount; i = nextTile++) {
            const int x = i % tilesX, z = i / tilesX;
            const TileInput& in = inputs[static_cast<std::size_t>(i)];
            if (std::find(in.areas.begin(), in.areas.end(), RC_WALKABLE_AREA) == in.areas.end()) {
                continue;
            }
            rcConfig cfg = base;
            cfg.bmin[0] = lo.x + static_cast<float>(x) * tileWorld - border;
            cfg.bmin[1] = lo.y;
            cfg.bmin[2] = lo.z + static_cast<float>(z) * tileWorld - border;
            cfg.bmax[0] = lo.x + static_cast<float>(x + 1) * tileWorld + border;
            cfg.bmax[1] = hi.y;
            cfg.bmax[2] = lo.z + static_cast<float>(z + 1) * tileWorld + border;
            built[static_cast<std::size_t>(i)] = buildTile(ctx, cfg, s, verts, in, x, z);
        }
    };
    const int threadCount =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(tileCount, 16));
    std::vector<BuildContext> contexts(static_cast<std::size_t>(threadCount));
    {
        std::vector<std::jthread> threads;
        for (int t = 1; t < threadCount; ++t) {
            threads.emplace_back(worker, std::ref(contexts[static_cast<std::size_t>(t)]));
        }
        worker(contexts[0]);
    }
    for (const BuildContext& ctx : contexts) {
        for (const std::string& message : ctx.messages) {
            log::warning("navigation mesh: " + message);
        }
    }
    for (TileData& tile : built) {
        if (!tile.data) {
            continue;
        }
        if (dtStatusFailed(impl->mesh->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            continue; // the unique pointer still owns the data and frees it
        }
        tile.data.release(); // the mesh owns it now
    }

    impl->boundsMin = lo;
    impl->boundsMax = hi;
    return NavMesh::Impl::complete(std::move(impl));
}

} // namespace turf
