/*
 * Draws meshes by instancing, so that many objects with the same mesh cost one draw call.
 * collect() copies what is needed from the moving renderers into items_; draw() and drawDepth()
 * then each pick the visible items, sort them and cut the list into runs, which drawRun() sends
 * out one by one. initialise() has to come before the first drawing and collect() before the
 * passes that use its items. The lists visible_ and instances_ are refilled by every pass and
 * every run. Vertex data is uploaded on a mesh's first use and kept by mesh id until purgeUnused()
 * finds the mesh gone.
 */
#include "platform/render/MeshBatcher.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Culling.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShading.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextureArrays.h"
#include "platform/scene/GameObject.h"

namespace turf::render {

namespace {

using namespace meshAttribute;

// Needs the vertex array and the instance buffer bound, because GL records both with the call;
// `offset` counts bytes into that buffer. The divisor 1 moves the attribute on once per instance
// instead of once per vertex.
void instanceAttribute(GLuint location, GLint size, std::size_t offset, GLsizei stride) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
}

} // namespace

MeshBatcher::~MeshBatcher() {
    // Zero means initialise() has not run, so there is nothing to delete and no GL call is made.
    if (instanceBuffer_ == 0) {
        return;
    }
    for (const auto& [id, m] : meshes_) {
        release(m);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshBatcher::initialise() {
    // Must exist before gpuMesh() runs, as each vertex array records this buffer's name.
    glGenBuffers(1, &instanceBuffer_);
}

void MeshBatcher::release(const GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
}

MeshBatcher::GpuMesh& MeshBatcher::gpuMesh(const std::shared_ptr<const Mesh>& mesh) {
    // Full and coarse versions have different ids, so each gets its own entry.
    auto it = meshes_.find(mesh->id());
    if (it != meshes_.end()) {
        return it->second;
    }
    GpuMesh g;
    // Does not keep the mesh alive; purgeUnused() asks it whether the mesh still exists.
    g.source = mesh;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vertices);
    glGenBuffers(1, &g.indices);
    glBindVertexArray(g.vao);
    std::vector<float> interleaved;
    // Eight floats per vertex: position, normal, texture coordinates. That makes a stride of 32
    // bytes, with the normal at byte 12 and the coordinates at byte 24.
    interleaved.reserve(mesh->positions().size() * 8);
    for (std::size_t i = 0; i < mesh->positions().size(); ++i) {
        const Vec3& p = mesh->positions()[i];
        const Vec3& n = mesh->normals()[i];
        const Vec2& uv = mesh->uvs()[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    const GLsizei vertexStride = 8 * sizeof(float);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, vertexStride, nullptr);
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, vertexStride,
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, vertexStride,
                          reinterpret_cast<void*>(6 * sizeof(float)));
    // The vertex array remembers this binding, so it has to be made while g.vao is bound;
    // drawRun() then binds only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh->indices().size());

    // Per-instance attributes all come from the one shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // A matrix attribute takes one location per column. Column 2 of the model matrix starts 2 × 4
    // × 4 = 32 bytes into it, column 2 of the normal matrix 2 × 3 × 4 = 24.
    for (GLuint col = 0; col < 4; ++col) {
        instanceAttribute(kModel + col, 4, offsetof(Instance, model) + col * 4 * sizeof(float), stride);
    }
    for (GLuint col = 0; col < 3; ++col) {
        instanceAttribute(kNormalMatrix + col, 3, offsetof(Instance, normal) + col * 3 * sizeof(float),
                          stride);
    }
    instanceAttribute(kColor, 4, offsetof(Instance, color), stride);
    instanceAttribute(kTexture, 3, offsetof(Instance, texture), stride);
    // Unbound so that later changes to vertex state do not end up in this mesh's array.
    glBindVertexArray(0);
    return meshes_.emplace(mesh->id(), g).first->second;
}

void MeshBatcher::purgeUnused() {
    std::erase_if(meshes_, [](const auto& entry) {
        const bool unused = entry.second.source.expired();
        if (unused) {
            // The GL objects go first, because their names are lost with the entry. Ids are not
            // reused, so an entry left waiting cannot be mistaken for a newer mesh.
            release(entry.second);
        }
        return unused;
    });
}

void MeshBatcher::collect(const RenderWorld& world, TextureArrays& textures) {
    // The items are a snapshot: a renderer moved or recoloured afterwards looks the same until the
    // next collect().
    items_.clear();
    for (const MeshRenderer* r : world.movingRenderers()) {
        const std::shared_ptr<const Mesh>& mesh = r->mesh();
        if (mesh == nullptr || mesh->indices().empty()) {
            continue;
        }
        Item item;
        // Shares ownership, so the mesh lives at least until the items are cleared.
        item.meshRef = mesh;
        item.model = r->transform().localToWorldMatrix();
        // Keeps normals perpendicular under uneven scale: where x is stretched by 2, the normal's
        // x is halved.
        item.normal = glm::inverseTranspose(glm::mat3(item.model));
        const Material& m = *r->sharedMaterial();
        const Color& tint = r->tint();
        // The tint applies per object and leaves the shared material alone. Alphas multiply too:
        // 0.5 and 0.5 give 0.25.
        item.color = {m.color().r * tint.r, m.color().g * tint.g, m.color().b * tint.b, m.color().a * tint.a};
        item.transparent = m.transparent();
        item.unlit = m.unlit();
        const StaticBatch::Slot slot = textures.slotFor(m.texture().get());
        item.textureArray = slot.array;
        item.layer = slot.layer;
        // Zero stands for a material without a tile size.
        item.tileSize = m.tileSize().value_or(Vec2(0.0f));
        item.centre = Vec3(item.model * Vec4(mesh->boundsCenter(), 1.0f));
        // The longest matrix column is the largest scale. A unit box scaled by (1, 3, 2) gets
        // radius 0.866 × 3 ≈ 2.6, more than its narrow sides need but enough for the long one.
        const float scale = std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                                      glm::length(Vec3(item.model[2]))});
        item.radius = mesh->boundsRadius() * scale;
        item.layerBit = r->gameObject().layerBit();
        items_.push_back(std::move(item));
    }
}

// The mesh drawn for an item: its coarse version when it covers few pixels.
const std::shared_ptr<const Mesh>& MeshBatcher::detailFor(const Item& it, float pixelRadius) {
    constexpr float kLowDetailBelowPixels = 24.0f;
    const auto& low = it.meshRef->lowDetail();
    // Returns a reference into the item or its mesh, so it holds only while items_ stays as it is.
    // A radius of exactly 24 pixels still gets the full mesh.
    return low != nullptr && pixelRadius < kLowDetailBelowPixels ? low : it.meshRef;
}

void MeshBatcher::cull(const Camera& camera, bool transparent, Renderer::Stats& stats) {
    const auto planes = camera.frustumPlanes();
    const std::uint32_t mask = camera.cullingMask().value;
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    // Pixels per world unit at depth 1 (perspective) or anywhere (orthographic).
    const float halfHeight = static_cast<float>(camera.pixelHeight()) * 0.5f;
    // With 1080 pixels and a 60° field of view this is 540 / tan 30° ≈ 935, so a radius of 0.5 at
    // depth 20 covers about 23 pixels and gets the coarse mesh. The lower limit on the
    // orthographic size avoids dividing by zero.
    const float pixelScale = camera.orthographic()
                                 ? halfHeight / std::max(camera.orthographicSize(), 1e-4f)
                                 : halfHeight / std::tan(camera.fieldOfView() * math::kDeg2Rad * 0.5f);
    visible_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        // Items of the other kind are left to their own pass and not counted as culled.
        if (it.transparent != transparent) {
            continue;
        }
        if ((it.layerBit & mask) == 0 || !sphereVisible(planes, it.centre, it.radius)) {
            ++stats.meshesCulled;
            continue;
        }
        const Vec3 toItem = it.centre - eye;
        // A large object can be in view with its centre beside or behind the camera. The limit
        // keeps the depth positive, so such an object comes out huge instead of being dropped as
        // too small.
        const float depth = std::max(glm::dot(toItem, forward), 1e-3f);
        const float pixels = it.radius * pixelScale / (camera.orthographic() ? 1.0f : depth);
        // Eyes, hands and far-off people on the map: nothing a player could make out,
        // but every one costs its vertices.
        if (pixels < kHiddenBelowPixels) {
            ++stats.meshesCulled;
            continue;
        }
        // Holds an index and a pointer into items_, which must not change before the pass is
        // drawn. Squared distances sort like plain ones and save the root.
        visible_.push_back({i, &detailFor(it, pixels), math::sqrMagnitude(toItem)});
    }
}

// Opaque ones grouped by kind and mesh, near to far (fewer hidden pixels shaded);
// blended ones far to near.
void MeshBatcher::sortVisible() {
    std::sort(visible_.begin(), visible_.end(), [&](const Visible& l, const Visible& r) {
        const Item& a = items_[l.item];
        const Item& b = items_[r.item];
        // Looking at one side is enough, since cull() lets only one kind into the list.
        if (a.transparent) {
            return l.distanceSqr > r.distanceSqr;
        }
        if (a.unlit != b.unlit) {
            return !a.unlit;
        }
        if (a.textureArray != b.textureArray) {
            return a.textureArray < b.textureArray;
        }
        // The mesh actually chosen is compared, so near objects with the full mesh and far ones
        // with the coarse mesh form separate groups.
        if ((*l.mesh)->id() != (*r.mesh)->id()) {
            return (*l.mesh)->id() < (*r.mesh)->id();
        }
        return l.distanceSqr < r.distanceSqr;
    });
}

// Calls draw(start, end) for each stretch, `end` not included. Meshes A A B A give 0–2, 2–3 and
// 3–4: the last A is not pulled forward. `same` adds whatever else the caller needs to match.
template <class SameRun, class DrawRun> void MeshBatcher::forEachRun(SameRun same, DrawRun draw) {
    std::size_t start = 0;
    while (start < visible_.size()) {
        std::size_t end = start + 1;
        // Blended meshes keep their far-to-near order, so a run only groups neighbours.
        while (end < visible_.size() && visible_[end].mesh->get() == visible_[start].mesh->get() &&
               same(items_[visible_[start].item], items_[visible_[end].item])) {
            ++end;
        }
        draw(start, end);
        start = end;
    }
}

void MeshBatcher::draw(const Camera& camera, bool transparent, MeshShading& shading,
                       const TextureArrays& textures, Renderer::Stats& stats) {
    cull(camera, transparent, stats);
    if (visible_.empty()) {
        return;
    }
    sortVisible();
    forEachRun(
        [](const Item& a, const Item& b) { return a.unlit == b.unlit && a.textureArray == b.textureArray; },
        [&](std::size_t start, std::size_t end) {
            // The first item speaks for the whole run on kind, texture array and mesh. Colour,
            // layer and tile size may differ and travel with each instance.
            const Item& first = items_[visible_[start].item];
            const Mesh& mesh = **visible_[start].mesh;
            shading.setKind(first.unlit, first.transparent);
            textures.bind(first.textureArray, MeshShading::kTextureUnit);
            shading.setMeshBounds(mesh.boundsMin(), mesh.boundsMax());
            drawRun(start, end, *visible_[start].mesh, stats);
            // Counts objects, whereas drawCalls goes up once per run.
            stats.meshesDrawn += static_cast<int>(end - start);
        });
    glBindVertexArray(0);
}

void MeshBatcher::drawDepth(const std::array<Plane, 6>& planes, Renderer::Stats& stats) {
    visible_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        // Blended items are left out of the depth pass. Layers and size in pixels are not looked
        // at, and the full mesh is used.
        if (!it.transparent && sphereVisible(planes, it.centre, it.radius)) {
            visible_.push_back({i, &it.meshRef, 0.0f});
        }
    }
    // Depth needs no order by distance, so sorting by mesh alone gives a single run per mesh.
    // Shader and textures stay as the caller set them.
    std::sort(visible_.begin(), visible_.end(),
              [](const Visible& l, const Visible& r) { return (*l.mesh)->id() < (*r.mesh)->id(); });
    forEachRun([](const Item&, const Item&) { return true; },
               [&](std::size_t start, std::size_t end) {
                   drawRun(start, end, *visible_[start].mesh, stats);
                   stats.shadowCasters += static_cast<int>(end - start);
               });
    glBindVertexArray(0);
}

void MeshBatcher::drawRun(std::size_t start, std::size_t end, const std::shared_ptr<const Mesh>& mesh,
                          Renderer::Stats& stats) {
    instances_.clear();
    for (std::size_t k = start; k < end; ++k) {
        const Item& it = items_[visible_[k].item];
        Instance inst;
        // glm stores matrices column by column, the layout the attribute offsets in gpuMesh()
        // expect.
        std::copy_n(glm::value_ptr(it.model), 16, inst.model);
        std::copy_n(glm::value_ptr(it.normal), 9, inst.normal);
        inst.color[0] = it.color.r;
        inst.color[1] = it.color.g;
        inst.color[2] = it.color.b;
        inst.color[3] = it.color.a;
        inst.texture[0] = it.layer;
        inst.texture[1] = it.tileSize.x;
        inst.texture[2] = it.tileSize.y;
        instances_.push_back(inst);
    }
    GpuMesh& g = gpuMesh(mesh);
    // Bound after gpuMesh(), which leaves the binding untouched when the mesh is already uploaded.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance));
    // Passing null first asks for fresh storage, so the driver need not wait for earlier draws
    // still reading the old contents. The buffer's name stays the same, so the vertex arrays
    // remain valid.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
    glBindVertexArray(g.vao);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances_.size()));
    ++stats.drawCalls;
}

} // namespace turf::render
