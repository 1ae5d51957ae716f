#pragma once
// Triangle meshes the renderer draws: the built-in primitives and mesh data files.
//
// Primitives, all centred on the origin and scaled by the object's transform:
//   "box"       1 × 1 × 1
//   "sphere"    diameter 1
//   "capsule"   diameter 1, height 2, along Y
//   "cylinder"  diameter 1, height 2, along Y
//   "plane"     1 × 1 in the XZ plane, facing +Y
//   "quad"      1 × 1 in the XY plane, facing −Z (toward a camera that looks along +Z)
//
// Texture coordinates: (0, 0) is the picture's top-left corner, (1, 1) its bottom-right.
// Each face of the box holds the whole picture upright as seen from outside (the top
// and bottom faces with +Z as up); the round primitives wrap it once around Y, top to
// bottom; the plane and the quad hold it once.
//
// Mesh data file (JSON):
//   { "vertices": [x, y, z, ...], "normals": [x, y, z, ...], "uvs": [u, v, ...],
//     "indices": [a, b, c, ...] }
// "normals" may be left out (smooth normals are computed), "uvs" too (all zero).
// Triangles wind so that (b − a) × (c − a) points out of the front face: clockwise seen
// from the front.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/MathUtil.h"
#include "platform/scenefile/FieldCodec.h"

namespace turf {

class Mesh {
public:
    enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane, Quad };

    // Throws std::invalid_argument when the sizes do not match or an index is out of range.
    // Empty `uvs` means all zero.
    Mesh(std::string name, std::vector<Vec3> positions, std::vector<Vec3> normals,
         std::vector<std::uint32_t> indices, std::vector<Vec2> uvs = {});

    // One shared instance per primitive.
    static std::shared_ptr<const Mesh> primitive(Primitive type);
    // "box" (or "cube"), "sphere", "capsule", "cylinder", "plane", "quad".
    static std::optional<Primitive> primitiveNamed(std::string_view name);
    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<Mesh> fromJson(const nlohmann::json& document, const std::string& name);
    static std::shared_ptr<Mesh> loadFile(const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    // Local-space bounds.
    const Vec3& boundsMin() const { return min_; }
    const Vec3& boundsMax() const { return max_; }
    Vec3 boundsCenter() const { return (min_ + max_) * 0.5f; }
    float boundsRadius() const { return radius_; } // around boundsCenter()

    // Unique for the life of the process; GPU caches key on it.
    std::uint64_t id() const { return id_; }

    // A coarser version for when it covers few pixels (the round primitives have one);
    // null when there is none.
    const std::shared_ptr<const Mesh>& lowDetail() const { return lowDetail_; }
    void setLowDetail(std::shared_ptr<const Mesh> mesh) { lowDetail_ = std::move(mesh); }

private:
    std::string name_;
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> indices_;
    Vec3 min_{0.0f};
    Vec3 max_{0.0f};
    float radius_ = 0.0f;
    std::uint64_t id_ = 0;
    std::shared_ptr<const Mesh> lowDetail_;
};

// How a picture stands on the face of a box whose outward normal is `normal` (an axis,
// either sign): `right` is the picture's left-to-right direction and `up` its
// bottom-to-top, as seen from outside. Side faces stand upright; the top and bottom
// faces have +Z as up.
struct FaceFrame {
    Vec3 right;
    Vec3 up;
};
FaceFrame faceFrame(const Vec3& normal);

// A mesh field in scene files: a primitive name or a mesh file path relative to the
// asset root, checked when the file is parsed.
template <> struct FieldCodec<std::shared_ptr<const Mesh>> {
    static codec::Apply<std::shared_ptr<const Mesh>> parse(const nlohmann::json& v, ParseContext& ctx);
};

} // namespace turf
