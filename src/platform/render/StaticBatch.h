#pragma once
// The scenery merged for drawing: the scene's static renderers baked into a few large
// meshes in world space, one per kind of drawing (texture array, opaque or blended, lit
// or unlit). Each is cut into square cells of the ground with their bounds, so the
// renderer draws a whole kind in one call over the cells a camera can see.
//
// Pure data: built without a GPU, so tests check it headless.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/MathUtil.h"

namespace turf {

class Mesh;
class MeshRenderer;
class Texture;

class StaticBatch {
public:
    struct Vertex {
        Vec3 position; // world
        Vec3 normal;   // world, unit length
        Vec2 uv;
        float layer; // in the kind's texture array
        Color color; // material colour times tint
    };
    struct Kind {
        int textureArray = 0;
        bool transparent = false;
        bool unlit = false;
        std::uint32_t layerBit = 1; // the objects' layer, for cameras' culling masks
        bool small = false;         // props under kSmallRadius, left out beyond a detail distance
        auto operator<=>(const Kind&) const = default;
    };
    // A contiguous run of indices whose triangles lie in one ground cell.
    struct Cell {
        Vec3 min{0.0f};
        Vec3 max{0.0f};
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    struct Part {
        Kind kind;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Cell> cells;
    };
    // Where a texture lives on the GPU: its array and layer (null: no texture).
    struct Slot {
        int array = 0;
        float layer = 0;
    };
    using Placement = std::function<Slot(const Texture*)>;

    // Metres of bounding radius below which a renderer counts as a small prop.
    static constexpr float kSmallRadius = 3.0f;

    // Renderers without a mesh are skipped. `cellSize` in metres.
    static StaticBatch build(const std::vector<MeshRenderer*>& renderers, const Placement& place,
                             float cellSize = 40.0f);

    const std::vector<Part>& parts() const { return parts_; }
    std::size_t triangleCount() const;

    // Texture coordinates laid out by size: the point `p` of a face with outward normal
    // `n` (mesh space) on a mesh scaled by `scale`, with one repeat per `tileSize` metres
    // across and up that face, counted from its lower left edge. (0, 0) is the picture's
    // top-left, so v runs from 1 at the bottom edge upward.
    static Vec2 tiledUv(const Mesh& mesh, const Vec3& p, const Vec3& n, const Vec3& scale,
                        const Vec2& tileSize);

private:
    std::vector<Part> parts_;
};

} // namespace turf
