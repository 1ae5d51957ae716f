#include "platform/physics/detail/ShapeMesh.h"

#include <cmath>
#include <utility>

namespace turf::detail {

namespace {

constexpr int kSegments = 12; // around the axis
constexpr int kRings = 6;     // pole to pole; even, so that a capsule splits at the equator

void appendBox(const Vec3& h, const Vec3& center, const Quat& rotation, std::vector<Vec3>& vertices,
               std::vector<int>& triangles) {
    const int base = static_cast<int>(vertices.size());
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{(i & 1) != 0 ? h.x : -h.x, (i & 2) != 0 ? h.y : -h.y, (i & 4) != 0 ? h.z : -h.z};
        vertices.push_back(center + rotation * local);
    }
    static constexpr int kFaces[12][3] = {
        {1, 3, 7}, {1, 7, 5}, // +X
        {0, 4, 6}, {0, 6, 2}, // -X
        {2, 6, 7}, {2, 7, 3}, // +Y
        {0, 1, 5}, {0, 5, 4}, // -Y
        {4, 5, 7}, {4, 7, 6}, // +Z
        {0, 2, 3}, {0, 3, 1}, // -Z
    };
    for (const auto& f : kFaces) {
        for (int corner : f) {
            triangles.push_back(base + corner);
        }
    }
}

// A sphere of `radius` stretched into a capsule whose straight part runs ±halfSegment
// along local Y; `axis` then picks which object axis local Y becomes.
void appendRound(float radius, float halfSegment, int axis, const Vec3& center, const Quat& rotation,
                 std::vector<Vec3>& vertices, std::vector<int>& triangles) {
    struct Ring {
        float y, r;
    };
    std::vector<Ring> rings;
    for (int k = 1; k < kRings; ++k) {
        const float theta = 3.14159265f * static_cast<float>(k) / kRings;
        const float y = radius * std::cos(theta);
        const float r = radius * std::sin(theta);
        if (k < kRings / 2) {
            rings.push_back({y + halfSegment, r});
        } else if (k > kRings / 2) {
            rings.push_back({y - halfSegment, r});
        } else {
            rings.push_back({halfSegment, r});
            if (halfSegment > 0.0f) {
                rings.push_back({-halfSegment, r});
            }
        }
    }
    auto place = [&](float x, float y, float z) {
        Vec3 local{x, y, z};
        if (axis == 0) {
            local = {y, z, x};
        } else if (axis == 2) {
            local = {z, x, y};
        }
        return center + rotation * local;
    };

    const int base = static_cast<int>(vertices.size());
    vertices.push_back(place(0.0f, radius + halfSegment, 0.0f));
    vertices.push_back(place(0.0f, -radius - halfSegment, 0.0f));
    for (const Ring& ring : rings) {
        for (int s = 0; s < kSegments; ++s) {
            const float phi = 2.0f * 3.14159265f * static_cast<float>(s) / kSegments;
            vertices.push_back(place(ring.r * std::cos(phi), ring.y, ring.r * std::sin(phi)));
        }
    }
    const int top = base, bottom = base + 1;
    auto at = [&](std::size_t ring, int s) {
        return base + 2 + static_cast<int>(ring) * kSegments + s % kSegments;
    };

    const std::size_t first = triangles.size();
    for (int s = 0; s < kSegments; ++s) {
        triangles.insert(triangles.end(), {top, at(0, s), at(0, s + 1)});
        triangles.insert(triangles.end(), {bottom, at(rings.size() - 1, s + 1), at(rings.size() - 1, s)});
        for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
            triangles.insert(triangles.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1)});
            triangles.insert(triangles.end(), {at(r, s), at(r + 1, s + 1), at(r, s + 1)});
        }
    }
    // The solid is convex and contains its centre, so a face points outward exactly when
    // its normal leans away from the centre.
    for (std::size_t t = first; t < triangles.size(); t += 3) {
        const Vec3& a = vertices[triangles[t]];
        const Vec3& b = vertices[triangles[t + 1]];
        const Vec3& c = vertices[triangles[t + 2]];
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - center) < 0.0f) {
            std::swap(triangles[t + 1], triangles[t + 2]);
        }
    }
}

} // namespace

void appendMesh(const ColliderShape& shape, const Vec3& center, const Quat& rotation,
                std::vector<Vec3>& vertices, std::vector<int>& triangles) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        appendBox(shape.halfExtents, center, rotation, vertices, triangles);
        break;
    case ColliderShape::Kind::Sphere:
        appendRound(shape.radius, 0.0f, 1, center, rotation, vertices, triangles);
        break;
    case ColliderShape::Kind::Capsule:
        appendRound(shape.radius, glm::max(0.0f, shape.height * 0.5f - shape.radius), shape.axis, center,
                    rotation, vertices, triangles);
        break;
    }
}

} // namespace turf::detail
