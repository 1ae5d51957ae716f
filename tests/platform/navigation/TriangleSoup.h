#pragma once
// Hand-made navigation input for tests: boxes as closed triangle meshes.

#include <array>
#include <vector>

#include "platform/math/MathUtil.h"

namespace turf::test {

struct TriangleSoup {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;

    // An axis-aligned box; every triangle's cross(b - a, c - a) points out of it.
    TriangleSoup& box(const Vec3& centre, const Vec3& size) {
        const Vec3 h = size * 0.5f;
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 8; ++i) {
            vertices.push_back(centre +
                               Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
        }
        // Corner index bits: x = 1, y = 2, z = 4. Two triangles per face.
        static constexpr std::array<int, 36> faces = {
            0, 4, 6, 0, 6, 2, // -x
            1, 3, 7, 1, 7, 5, // +x
            0, 1, 5, 0, 5, 4, // -y
            2, 6, 7, 2, 7, 3, // +y
            0, 2, 3, 0, 3, 1, // -z
            4, 5, 7, 4, 7, 6, // +z
        };
        for (int f : faces) {
            triangles.push_back(base + f);
        }
        return *this;
    }

    // The same soup with every triangle wound the other way.
    TriangleSoup flipped() const {
        TriangleSoup out = *this;
        for (std::size_t i = 0; i + 2 < out.triangles.size(); i += 3) {
            std::swap(out.triangles[i + 1], out.triangles[i + 2]);
        }
        return out;
    }
};

// A 60 x 60 m ground with its top at y = 0.
inline TriangleSoup ground(float side = 60.0f) {
    TriangleSoup s;
    s.box({0.0f, -0.5f, 0.0f}, {side, 1.0f, side});
    return s;
}

// The ground with a wall 20 m wide, 1 m thick and 3 m high across the middle (along x at z = 0).
inline TriangleSoup groundWithWall() {
    TriangleSoup s = ground();
    s.box({0.0f, 1.5f, 0.0f}, {20.0f, 3.0f, 1.0f});
    return s;
}

} // namespace turf::test
