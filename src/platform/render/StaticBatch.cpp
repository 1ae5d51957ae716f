#include "platform/render/StaticBatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace turf {

namespace {

int dominantAxis(const Vec3& v) {
    const Vec3 a = glm::abs(v);
    return a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
}

// Metres from the mesh's edge to `p` along the axis direction `dir` (an axis, either sign).
float metresAlong(const Mesh& mesh, const Vec3& p, const Vec3& dir, const Vec3& scale) {
    const int k = dominantAxis(dir);
    const float sign = dir[k] > 0 ? 1.0f : -1.0f;
    const float edge = sign > 0 ? mesh.boundsMin()[k] : -mesh.boundsMax()[k];
    return (p[k] * sign - edge) * scale[k];
}

Vec3 axisOf(const Vec3& n) {
    const int k = dominantAxis(n);
    Vec3 a(0.0f);
    a[k] = n[k] >= 0 ? 1.0f : -1.0f;
    return a;
}

Vec3 scaleOf(const Mat4& model) {
    return {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))};
}

struct Entry {
    MeshRenderer* renderer;
    StaticBatch::Kind kind;
    float layer;
    std::pair<int, int> cell;
    float top; // highest point, world
};

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Round props (poles, wheels, bins, tree crowns) are merged with their coarse mesh: at
// their size fewer sides hardly show, and there are hundreds of them.
const Mesh& detailFor(const Mesh& mesh, const Vec3& scale) {
    constexpr float kCoarseBelowMetres = 4.0f;
    const Vec3 size = (mesh.boundsMax() - mesh.boundsMin()) * scale;
    const bool small = std::max(size.x, size.z) < kCoarseBelowMetres;
    return small && mesh.lowDetail() != nullptr ? *mesh.lowDetail() : mesh;
}

float worldRadius(const MeshRenderer& r) {
    const Vec3 scale = scaleOf(r.transform().localToWorldMatrix());
    return r.mesh()->boundsRadius() * std::max({scale.x, scale.y, scale.z});
}

// A face turned down at ground level (the underside of a slab, a kerb, a building) can
// never be seen from the street: left out, the scenery has a sixth fewer triangles.
bool facesTheGround(const StaticBatch::Part& part, std::uint32_t base, std::uint32_t a, std::uint32_t b,
                    std::uint32_t c) {
    constexpr float kGroundLevel = 0.2f; // metres: the road, the pavements, the plazas
    const StaticBatch::Vertex* v[3] = {&part.vertices[base + a], &part.vertices[base + b],
                                       &part.vertices[base + c]};
    for (const StaticBatch::Vertex* p : v) {
        if (p->normal.y > -0.99f || p->position.y > kGroundLevel) {
            return false;
        }
    }
    return true;
}

void append(StaticBatch::Part& part, StaticBatch::Cell& cell, const MeshRenderer& r, float layer) {
    const Material& material = *r.sharedMaterial();
    const Mat4 model = r.transform().localToWorldMatrix();
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    const Vec3 scale = scaleOf(model);
    const Mesh& mesh = detailFor(*r.mesh(), scale);
    const Color color = material.color() * r.tint();
    const auto base = static_cast<std::uint32_t>(part.vertices.size());
    for (std::size_t i = 0; i < mesh.positions().size(); ++i) {
        const Vec3& p = mesh.positions()[i];
        const Vec3& n = mesh.normals()[i];
        StaticBatch::Vertex v;
        v.position = Vec3(model * Vec4(p, 1.0f));
        v.normal = math::normalizedOrZero(normalMatrix * n);
        v.uv = material.tileSize() ? StaticBatch::tiledUv(mesh, p, n, scale, *material.tileSize())
                                   : mesh.uvs()[i];
        v.layer = layer;
        v.color = color;
        part.vertices.push_back(v);
        cell.min = glm::min(cell.min, v.position);
        cell.max = glm::max(cell.max, v.position);
    }
    const auto& idx = mesh.indices();
    const std::size_t before = part.indices.size();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (facesTheGround(part, base, idx[i], idx[i + 1], idx[i + 2])) {
            continue;
        }
        part.indices.insert(part.indices.end(), {base + idx[i], base + idx[i + 1], base + idx[i + 2]});
    }
    cell.indexCount += static_cast<std::uint32_t>(part.indices.size() - before);
}

} // namespace

Vec2 StaticBatch::tiledUv(const Mesh& mesh, const Vec3& p, const Vec3& n, const Vec3& scale,
                          const Vec2& tileSize) {
    const FaceFrame frame = faceFrame(axisOf(n));
    return {metresAlong(mesh, p, frame.right, scale) / tileSize.x,
            1.0f - metresAlong(mesh, p, frame.up, scale) / tileSize.y};
}

StaticBatch StaticBatch::build(const std::vector<MeshRenderer*>& renderers, const Placement& place,
                               float cellSize) {
    std::vector<Entry> entries;
    for (MeshRenderer* r : renderers) {
        if (r->mesh() == nullptr || r->mesh()->indices().empty()) {
            continue;
        }
        const Material& m = *r->sharedMaterial();
        const Slot slot = place(m.texture().get());
        const Vec3 centre = Vec3(r->transform().localToWorldMatrix() * Vec4(r->mesh()->boundsCenter(), 1.0f));
        const float radius = worldRadius(*r);
        entries.push_back(
            {r,
             {slot.array, m.transparent(), m.unlit(), r->gameObject().layerBit(), radius < kSmallRadius},
             slot.layer,
             {static_cast<int>(std::floor(centre.x / cellSize)),
              static_cast<int>(std::floor(centre.z / cellSize))},
             centre.y + radius});
    }
    // Grouped by kind, then by cell, so each cell is one run of indices; within a cell
    // the tall first: seen from the street, buildings hide what lies behind them and
    // roads the ground beneath, so the depth test spares shading those.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.kind != b.kind) {
            return a.kind < b.kind;
        }
        return a.cell != b.cell ? a.cell < b.cell : a.top > b.top;
    });
    StaticBatch batch;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (batch.parts_.empty() || batch.parts_.back().kind != e.kind) {
            batch.parts_.push_back(Part{e.kind, {}, {}, {}});
        }
        Part& part = batch.parts_.back();
        if (i == 0 || entries[i - 1].kind != e.kind || entries[i - 1].cell != e.cell) {
            Cell cell;
            cell.min = Vec3(std::numeric_limits<float>::max());
            cell.max = Vec3(-std::numeric_limits<float>::max());
            cell.firstIndex = static_cast<std::uint32_t>(part.indices.size());
            part.cells.push_back(cell);
        }
        append(part, part.cells.back(), *e.renderer, e.layer);
    }
    return batch;
}

std::size_t StaticBatch::triangleCount() const {
    std::size_t n = 0;
    for (const Part& p : parts_) {
        n += p.indices.size() / 3;
    }
    return n;
}

} // namespace turf
