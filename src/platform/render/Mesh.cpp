/*
 * Makes triangle meshes from generators or JSON and gives each its bounds and a process-wide id.
 * The generators add corners to a MeshBuilder, which sorts out the winding; the round shapes list
 * rings from bottom to top and let lathe() join them. JSON goes through numberList(), triples()
 * and pairs(), with normals worked out when none are given. Both routes end in the Mesh
 * constructor, which checks the arrays against each other, so later code can index them unchecked.
 * The scene field codec tries the primitive names, then asks the asset store for a .json file.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {

// Counts up before returning, so the first id is 1 and 0 is not handed out. The atomic keeps ids
// distinct when meshes are made on several threads.
std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

constexpr float kPi = 3.14159265358979f;

// Collects vertices and triangles; every triangle is turned so that its front faces
// the outward direction it is given, so the generators need not track winding.
class MeshBuilder {
public:
    std::uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        // The three arrays grow together, so this one number is valid in each of them.
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Only the sign of the dot product counts, so the summed normals need not be scaled to
        // length 1. The plane's first triangle has edges (1, 0, 0) and (1, 0, 1), whose cross
        // product is (0, -1, 0); against +Y that is negative, so b and c change places.
        const Vec3 outward = normals[a] + normals[b] + normals[c];
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(face, outward) < 0) {
            std::swap(b, c);
        }
        indices.insert(indices.end(), {a, b, c});
    }
    // The corners must follow the outline, in either direction, because the cut runs from a to c.
    // Each half is turned on its own.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    std::shared_ptr<const Mesh> build(std::string name, std::shared_ptr<const Mesh> lowDetail = nullptr) {
        // Moves the arrays out, so a builder makes one mesh. The low-detail link is set while the
        // mesh is still non-const; callers get it as const.
        auto mesh = std::make_shared<Mesh>(std::move(name), std::move(positions), std::move(normals),
                                           std::move(indices), std::move(uvs));
        mesh->setLowDetail(std::move(lowDetail));
        return mesh;
    }

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
};

// Where a point of a centred unit face lands on the picture held by that face.
Vec2 faceUv(const Vec3& p, const FaceFrame& f) {
    // The part of p along the face's normal drops out, as right and up are perpendicular to it.
    // The upper left corner has -0.5 along right and 0.5 along up, which gives (0, 0).
    return {glm::dot(p, f.right) + 0.5f, 0.5f - glm::dot(p, f.up)};
}

// Each face gets four vertices of its own, 24 in all, because the normal and the texture
// coordinates change at every edge.
std::shared_ptr<const Mesh> makeBox() {
    MeshBuilder b;
    const std::array<Vec3, 3> axes = {math::kRight, math::kUp, math::kForward};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const Vec3 n = axes[axis] * sign;
            // The two other axes span the face: for axis 2 they are axes 0 and 1. They fix just
            // the corners; which way the picture stands comes from faceFrame().
            const Vec3 u = axes[(axis + 1) % 3] * 0.5f;
            const Vec3 v = axes[(axis + 2) % 3] * 0.5f;
            const Vec3 c = n * 0.5f;
            const FaceFrame f = faceFrame(n);
            auto corner = [&](const Vec3& p) {
                return b.vertex(p, n, faceUv(p, f));
            };
            // C++ leaves the order of these four calls open, so the vertex numbers may vary, but
            // each corner still reaches quad() in its proper place.
            b.quad(corner(c - u - v), corner(c + u - v), corner(c + u + v), corner(c - u + v));
        }
    }
    return b.build("box");
}

// A surface of revolution about Y: rings of (radius, height, normal) from bottom to top.
struct Ring {
    // A radius below 1e-6 marks a pole, where lathe() treats the whole ring as one point.
    float radius;
    float y;
    float normalRadial; // normal = (cos θ · normalRadial, normalY, sin θ · normalRadial)
    float normalY;
    float v = 0; // the picture's row: 0 at the top, 1 at the bottom
};

// Appends to whatever the builder already holds, which lets the cylinder be put together from
// three calls. Rings must run in order along the surface, since each is joined to the next.
void lathe(MeshBuilder& b, const std::vector<Ring>& rings, int segments) {
    const auto base = static_cast<std::uint32_t>(b.positions.size());
    // One column more than there are segments: the last lies where the first does but has u = 1
    // instead of 0. Sharing them would squeeze the whole picture backwards into the last segment.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const Ring& r : rings) {
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float cs = std::cos(theta);
            const float sn = std::sin(theta);
            b.vertex({cs * r.radius, r.y, sn * r.radius},
                     {cs * r.normalRadial, r.normalY, sn * r.normalRadial},
                     {static_cast<float>(s) / static_cast<float>(segments), r.v});
        }
    }
    // Written as ring + 1 < size so that an empty list gives no pass; size - 1 would wrap around.
    for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = base + ring * columns + s;
            // The vertex in the same column of the next ring.
            const std::uint32_t c = a + columns;
            const bool collapsedBelow = rings[ring].radius < 1e-6f;
            const bool collapsedAbove = rings[ring + 1].radius < 1e-6f;
            // At a pole, two of the four corners coincide, so one triangle fills the gap and none
            // without area is added. The 16-segment sphere with 13 rings has 2 × 16 triangles at
            // its poles and 10 × 32 between, 352 in all.
            if (collapsedBelow) {
                b.triangle(a, c, c + 1);
            } else if (collapsedAbove) {
                b.triangle(a, a + 1, c);
            } else {
                b.quad(a, a + 1, c + 1, c);
            }
        }
    }
}

// Half a sphere's rings: from the equator (i = 0) to a pole (i = steps).
void hemisphereRings(std::vector<Ring>& rings, float radius, float centreY, float direction, int steps,
                     bool includeEquator) {
    // Skipping i = 0 avoids a doubled ring when the other half has already supplied the equator.
    for (int i = includeEquator ? 0 : 1; i <= steps; ++i) {
        const float phi = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(steps);
        const float cr = std::cos(phi);
        const float sr = std::sin(phi);
        // The pole's radius is set to exactly 0, because the cosine of a rounded π/2 is not. With
        // direction -1 the heights and normals point down instead of up.
        rings.push_back(
            {radius * (i == steps ? 0.0f : cr), centreY + direction * radius * sr, cr, direction * sr});
    }
}

// The picture's rows follow the height, from the top (v = 0) down.
void wrapRows(std::vector<Ring>& rings, float bottom, float top) {
    // `top` must differ from `bottom`, as their difference is the divisor. On the capsule, from -1
    // to 1, the ring at y = 0.5 gets v = (1 - 0.5) / 2 = 0.25.
    for (Ring& r : rings) {
        r.v = (top - r.y) / (top - bottom);
    }
}

std::shared_ptr<const Mesh> makeSphere(int segments, int steps, std::shared_ptr<const Mesh> lowDetail) {
    MeshBuilder b;
    std::vector<Ring> lower;
    hemisphereRings(lower, 0.5f, 0.0f, -1.0f, steps, true);
    // The lower half was listed from the equator down; reversed, it runs from the pole up, and the
    // upper half continues from just above the equator.
    std::vector<Ring> rings(lower.rbegin(), lower.rend());
    hemisphereRings(rings, 0.5f, 0.0f, 1.0f, steps, false);
    wrapRows(rings, -0.5f, 0.5f);
    lathe(b, rings, segments);
    return b.build("sphere", std::move(lowDetail));
}

std::shared_ptr<const Mesh> makeCapsule(int segments, int steps, std::shared_ptr<const Mesh> lowDetail) {
    MeshBuilder b;
    std::vector<Ring> lower;
    hemisphereRings(lower, 0.5f, -0.5f, -1.0f, steps, true);
    std::vector<Ring> rings(lower.rbegin(), lower.rend());
    // Both halves keep their equators here, at y = -0.5 and y = 0.5. The band lathe() puts between
    // those two rings is the straight side.
    hemisphereRings(rings, 0.5f, 0.5f, 1.0f, steps, true);
    wrapRows(rings, -1.0f, 1.0f);
    lathe(b, rings, segments);
    return b.build("capsule", std::move(lowDetail));
}

std::shared_ptr<const Mesh> makeCylinder(int segments, std::shared_ptr<const Mesh> lowDetail) {
    MeshBuilder b;
    // Side and caps are separate surfaces, so the rim has one set of vertices with normals
    // pointing sideways and another with normals pointing up or down. Shared vertices would shade
    // the edge as if it were round.
    lathe(b, {{0.5f, -1.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 1.0f, 0.0f, 0.0f}}, segments);
    // On the caps the picture's top row gathers at the centre and its bottom row runs along the
    // rim.
    lathe(b, {{0.0f, -1.0f, 0.0f, -1.0f, 0.0f}, {0.5f, -1.0f, 0.0f, -1.0f, 1.0f}}, segments);
    lathe(b, {{0.5f, 1.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f}}, segments);
    return b.build("cylinder", std::move(lowDetail));
}

// `u` runs to the picture's right and `v` to its top, each half the side.
std::shared_ptr<const Mesh> makeFlat(const std::string& name, const Vec3& n, const Vec3& u, const Vec3& v) {
    MeshBuilder b;
    // Corners in the order bottom left, bottom right, top right, top left. The bottom ones have v
    // = 1 because rows count from the top. The front faces `n`, whatever the order of u and v.
    b.quad(b.vertex(-u - v, n, {0, 1}), b.vertex(u - v, n, {1, 1}), b.vertex(u + v, n, {1, 0}),
           b.vertex(-u + v, n, {0, 0}));
    return b.build(name);
}

std::vector<float> numberList(const nlohmann::json& doc, const char* key, bool required) {
    // A missing optional list comes back empty, just like one written as []. A required list may
    // be empty too; it only has to be there.
    if (!doc.contains(key)) {
        if (required) {
            throw std::runtime_error(std::string("missing \"") + key + "\"");
        }
        return {};
    }
    const auto& list = doc[key];
    if (!list.is_array()) {
        throw std::runtime_error(std::string("\"") + key + "\" must be a list of numbers");
    }
    std::vector<float> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        const auto value = floatIn(item);
        if (!value) {
            throw std::runtime_error(std::string("\"") + key +
                                     "\" must be a list of numbers (at most 3.4e38 either way)");
        }
        out.push_back(*value);
    }
    return out;
}

std::vector<Vec3> triples(const std::vector<float>& flat, const char* key) {
    // Seven numbers are refused rather than cut to two triples; an empty list gives no triples.
    if (flat.size() % 3 != 0) {
        throw std::runtime_error(std::string("\"") + key + "\" must hold x, y, z triples");
    }
    std::vector<Vec3> out;
    out.reserve(flat.size() / 3);
    for (std::size_t i = 0; i < flat.size(); i += 3) {
        out.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    }
    return out;
}

std::vector<Vec2> pairs(const std::vector<float>& flat) {
    if (flat.size() % 2 != 0) {
        throw std::runtime_error("\"uvs\" must hold u, v pairs");
    }
    std::vector<Vec2> out;
    out.reserve(flat.size() / 2);
    for (std::size_t i = 0; i < flat.size(); i += 2) {
        out.emplace_back(flat[i], flat[i + 1]);
    }
    return out;
}

// Expects indices already checked against the positions, as nothing is checked here. Vertices
// shared by several triangles get a blended normal; a corner listed once per face stays sharp.
std::vector<Vec3> smoothNormals(const std::vector<Vec3>& positions,
                                const std::vector<std::uint32_t>& indices) {
    std::vector<Vec3> normals(positions.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        // Left unscaled on purpose: the cross product's length is twice the triangle's area, so
        // large triangles pull the normal further than small ones.
        const Vec3 face = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        for (std::size_t k = 0; k < 3; ++k) {
            normals[indices[i + k]] += face;
        }
    }
    for (Vec3& n : normals) {
        n = math::normalizedOrZero(n);
        // A vertex without triangles, or whose faces cancel out, has no direction of its own. It
        // gets up, so that every normal has a length.
        if (math::sqrMagnitude(n) == 0.0f) {
            n = math::kUp;
        }
    }
    return normals;
}

} // namespace

FaceFrame faceFrame(const Vec3& normal) {
    // A horizontal face needs another up than +Y, which is parallel to its normal and would make
    // the cross product zero. For the normal +Y, up is +Z and right comes out as +X.
    const Vec3 up = std::abs(normal.y) > 0.5f ? math::kForward : math::kUp;
    // Seen from outside the view runs along −normal; right = up × view direction.
    return {glm::cross(up, -normal), up};
}

Mesh::Mesh(std::string name, std::vector<Vec3> positions, std::vector<Vec3> normals,
           std::vector<std::uint32_t> indices, std::vector<Vec2> uvs)
    : name_(std::move(name)), positions_(std::move(positions)), normals_(std::move(normals)),
      uvs_(std::move(uvs)), indices_(std::move(indices)), id_(nextMeshId()) {
    if (normals_.size() != positions_.size()) {
        throw std::invalid_argument("a mesh needs one normal per vertex");
    }
    // Filled with zeros so that every vertex has a pair, which the upload to the GPU relies on
    // when it reads all three arrays by one index.
    if (uvs_.empty()) {
        uvs_.assign(positions_.size(), Vec2(0.0f));
    } else if (uvs_.size() != positions_.size()) {
        throw std::invalid_argument("a mesh needs one texture coordinate per vertex");
    }
    if (indices_.size() % 3 != 0) {
        throw std::invalid_argument("mesh indices must come in triangles");
    }
    for (std::uint32_t i : indices_) {
        if (i >= positions_.size()) {
            throw std::invalid_argument("mesh index " + std::to_string(i) + " is out of range");
        }
    }
    // A mesh without vertices keeps zero bounds and radius 0.
    if (!positions_.empty()) {
        min_ = max_ = positions_.front();
        for (const Vec3& p : positions_) {
            min_ = glm::min(min_, p);
            max_ = glm::max(max_, p);
        }
        // The centre is read from min_ and max_, so it has to wait until both are final. The
        // radius reaches the farthest vertex: for the unit box, √0.75 ≈ 0.866.
        const Vec3 c = boundsCenter();
        for (const Vec3& p : positions_) {
            radius_ = std::max(radius_, glm::length(p - c));
        }
    }
}

std::shared_ptr<const Mesh> Mesh::primitive(Primitive type) {
    // All six are built on the first call and kept. Their order must match the Primitive enum,
    // whose value is the index below. Each coarse version is a mesh in its own right, with its own
    // id.
    static const std::array<std::shared_ptr<const Mesh>, 6> meshes = {
        makeBox(),
        makeSphere(16, 6, makeSphere(8, 3, nullptr)),
        makeCapsule(16, 4, makeCapsule(8, 2, nullptr)),
        makeCylinder(16, makeCylinder(8, nullptr)),
        makeFlat("plane", math::kUp, math::kRight * 0.5f, math::kForward * 0.5f),
        makeFlat("quad", -math::kForward, math::kRight * 0.5f, math::kUp * 0.5f),
    };
    return meshes[static_cast<std::size_t>(type)];
}

std::optional<Mesh::Primitive> Mesh::primitiveNamed(std::string_view name) {
    if (name == "box" || name == "cube") {
        return Primitive::Box;
    }
    if (name == "sphere") {
        return Primitive::Sphere;
    }
    if (name == "capsule") {
        return Primitive::Capsule;
    }
    if (name == "cylinder") {
        return Primitive::Cylinder;
    }
    if (name == "plane") {
        return Primitive::Plane;
    }
    if (name == "quad") {
        return Primitive::Quad;
    }
    // Names are matched exactly, so "Box" ends up here too.
    return std::nullopt;
}

std::shared_ptr<Mesh> Mesh::fromJson(const nlohmann::json& doc, const std::string& name) {
    if (!doc.is_object()) {
        throw std::runtime_error("a mesh file must hold a JSON object");
    }
    // An unknown key stops the load, so a misspelt "normal" is reported instead of quietly giving
    // computed normals.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "vertices" && it.key() != "normals" && it.key() != "uvs" && it.key() != "indices") {
            throw std::runtime_error("unknown mesh field \"" + it.key() + "\"");
        }
    }
    std::vector<Vec3> positions = triples(numberList(doc, "vertices", true), "vertices");
    std::vector<Vec3> normals = triples(numberList(doc, "normals", false), "normals");
    std::vector<Vec2> uvs = pairs(numberList(doc, "uvs", false));
    // Asks whether the key is present, not whether the list has entries: leaving "uvs" out is
    // fine, but an empty list beside three vertices is an error.
    if (doc.contains("uvs") && uvs.size() != positions.size()) {
        throw std::runtime_error("\"uvs\" must have one pair per vertex");
    }
    if (!doc.contains("indices") || !doc["indices"].is_array()) {
        throw std::runtime_error("missing \"indices\": a list of vertex numbers");
    }
    std::vector<std::uint32_t> indices;
    for (const auto& item : doc["indices"]) {
        // 2.0 is refused as well, since it is stored as a floating-point number.
        if (!item.is_number_integer() || item.get<long long>() < 0) {
            throw std::runtime_error("\"indices\" must be non-negative integers");
        }
        const auto index = item.get<long long>();
        // Compared before the cast to 32 bits, which would turn 4294967296 into a valid-looking 0.
        if (index >= static_cast<long long>(positions.size())) {
            throw std::runtime_error("index " + std::to_string(index) + " is past the last vertex");
        }
        indices.push_back(static_cast<std::uint32_t>(index));
    }
    if (indices.size() % 3 != 0) {
        throw std::runtime_error("\"indices\" must come in triangles (a multiple of 3)");
    }
    // Comes after the index checks, which smoothNormals() depends on. An empty "normals" list
    // counts as left out.
    if (normals.empty()) {
        normals = smoothNormals(positions, indices);
    } else if (normals.size() != positions.size()) {
        throw std::runtime_error("\"normals\" must have one normal per vertex");
    }
    return std::make_shared<Mesh>(name, std::move(positions), std::move(normals), std::move(indices),
                                  std::move(uvs));
}

std::shared_ptr<Mesh> Mesh::loadFile(const std::string& path) {
    const nlohmann::json doc = readJsonFile(path);
    // The path becomes the mesh's name.
    return fromJson(doc, path);
}

codec::Apply<std::shared_ptr<const Mesh>>
FieldCodec<std::shared_ptr<const Mesh>>::parse(const nlohmann::json& v, ParseContext& ctx) {
    // An explicit null is a valid value and means no mesh.
    if (v.is_null()) {
        return codec::constant<std::shared_ptr<const Mesh>>(nullptr);
    }
    if (!v.is_string()) {
        ctx.fail(
            "expected a primitive name (box, sphere, capsule, cylinder, plane, quad) or a mesh file path");
    }
    const std::string name = v.get<std::string>();
    // Primitive names win over files and need no asset store. In both cases the mesh is fetched
    // now and the result just hands it out.
    if (auto primitive = Mesh::primitiveNamed(name)) {
        return codec::constant(Mesh::primitive(*primitive));
    }
    if (!name.ends_with(".json")) {
        ctx.fail(
            "'" + name +
            "' is neither a primitive (box, sphere, capsule, cylinder, plane, quad) nor a .json mesh file");
    }
    try {
        return codec::constant(ctx.assets().get<Mesh>(name));
    } catch (const std::exception& e) {
        // Any standard exception from the load becomes a failure of this field, with the mesh
        // named in front of the cause.
        ctx.fail("cannot load mesh '" + name + "': " + e.what());
    }
}

} // namespace turf
