/*
 * Keeps the merged static scenery in GL buffers and draws the cells that can be seen. update()
 * compares the world's id and static version with those of the last build and, on a change, frees
 * the parts and uploads a new batch. draw() and drawDepth() walk the parts: gather() culls and
 * sorts one part's cells and leaves index ranges in counts_ and offsets_, which drawGathered()
 * hands to GL. These lists are scratch space shared by all parts, so each part must be drawn
 * before the next is gathered.
 */
#include "platform/render/SceneryBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/render/Culling.h"
#include "platform/render/MeshShading.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextureArrays.h"

namespace turf::render {

namespace {

using namespace meshAttribute;

void pointAt(GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(StaticBatch::Vertex),
                          reinterpret_cast<void*>(offset));
}

// The scenery is already in world space: the per-instance attributes it lacks are held
// at the identity (a vertex array does not keep these values, so they are set per draw).
void holdInstanceAttributesAtIdentity() {
    // A matrix attribute takes one location per column, so column 1 of the model matrix goes to
    // kModel + 1 as (0, 1, 0, 0).
    for (GLuint col = 0; col < 4; ++col) {
        Vec4 c(0.0f);
        c[static_cast<int>(col)] = 1.0f;
        glVertexAttrib4f(kModel + col, c.x, c.y, c.z, c.w);
    }
    for (GLuint col = 0; col < 3; ++col) {
        Vec3 c(0.0f);
        c[static_cast<int>(col)] = 1.0f;
        glVertexAttrib3f(kNormalMatrix + col, c.x, c.y, c.z);
    }
}

} // namespace

SceneryBatcher::~SceneryBatcher() {
    release();
}

// With no parts this makes no GL calls, so a batcher that never uploaded anything can be destroyed
// without a context. worldId_ and version_ are left as they are: releasing alone does not make
// update() build again.
void SceneryBatcher::release() {
    for (const GpuPart& p : parts_) {
        glDeleteVertexArrays(1, &p.vao);
        glDeleteBuffers(1, &p.vertices);
        glDeleteBuffers(1, &p.indices);
    }
    parts_.clear();
    triangles_ = 0;
}

void SceneryBatcher::update(const RenderWorld& world, TextureArrays& textures) {
    if (world.id() == worldId_ && world.staticVersion() == version_) {
        return;
    }
    worldId_ = world.id();
    version_ = world.staticVersion();
    // Counted even when the new batch turns out empty, so users of version() also notice scenery
    // that has gone.
    ++builds_;
    release();
    // Texture slots are chosen during the build and end up in the vertices (layer) and in each
    // part's kind (array), so draw() has to be given the same TextureArrays.
    upload(StaticBatch::build(world.staticRenderers(),
                              [&textures](const Texture* t) { return textures.slotFor(t); }));
}

void SceneryBatcher::upload(const StaticBatch& batch) {
    for (const StaticBatch::Part& part : batch.parts()) {
        GpuPart g;
        g.kind = part.kind;
        g.cells = part.cells;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertices);
        glGenBuffers(1, &g.indices);
        // Bound before the buffers are set up, because the vertex array records the attribute
        // pointers and the index buffer; drawGathered() then needs to bind nothing else.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(part.vertices.size() * sizeof(StaticBatch::Vertex)),
                     part.vertices.data(), GL_STATIC_DRAW);
        pointAt(kPosition, 3, offsetof(StaticBatch::Vertex, position));
        pointAt(kNormal, 3, offsetof(StaticBatch::Vertex, normal));
        pointAt(kUv, 2, offsetof(StaticBatch::Vertex, uv));
        pointAt(kTexture, 1, offsetof(StaticBatch::Vertex, layer)); // tile size left 0: coordinates are baked
        pointAt(kColor, 4, offsetof(StaticBatch::Vertex, color));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(part.indices.size() * sizeof(std::uint32_t)),
                     part.indices.data(), GL_STATIC_DRAW);
        // Unbound first, so that a later index buffer binding cannot replace the one recorded
        // here.
        glBindVertexArray(0);
        triangles_ += part.indices.size() / 3;
        parts_.push_back(std::move(g));
    }
}

bool SceneryBatcher::gather(const GpuPart& part, const std::array<Plane, 6>& planes, const Vec3* eye,
                            float maxDistance, bool farFirst) {
    order_.clear();
    // For the unlimited reach the square overflows to infinity, and as no distance is greater,
    // nothing is dropped.
    const float maxSqr = maxDistance * maxDistance;
    for (std::size_t i = 0; i < part.cells.size(); ++i) {
        const StaticBatch::Cell& cell = part.cells[i];
        if (!boxVisible(planes, cell.min, cell.max)) {
            continue;
        }
        // The box's closest point to the eye: for a box from x = 0 to 10 and an eye at x = 13,
        // level with it in y and z, that is x = 10 and the squared distance is 9. An eye inside
        // the box gives 0. Without an eye the distance is 0 for every cell.
        const Vec3 nearest = glm::clamp(eye != nullptr ? *eye : Vec3(0.0f), cell.min, cell.max);
        const float distanceSqr = eye != nullptr ? math::sqrMagnitude(nearest - *eye) : 0.0f;
        if (distanceSqr > maxSqr) {
            continue;
        }
        // A cell holding something huge (the ground) goes after its neighbours: being
        // near it says little about whether it hides them.
        const float spread = 0.5f * glm::length(cell.max - cell.min);
        // The sort key adds half the box's diagonal: a cell 10 m away with a spread of 20 gets 30
        // and sorts behind one 15 m away with a spread of 10, which gets 25.
        order_.push_back({i, std::sqrt(distanceSqr) + spread});
    }
    // Near cells first, so the depth test spares the shading of what they hide (blended
    // ones far first).
    std::sort(order_.begin(), order_.end(), [farFirst](const auto& a, const auto& b) {
        return farFirst ? a.second > b.second : a.second < b.second;
    });
    counts_.clear();
    offsets_.clear();
    for (const auto& [index, distance] : order_) {
        const StaticBatch::Cell& cell = part.cells[index];
        const auto* start = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(cell.firstIndex) * 4);
        // Cells that follow each other in the buffer join into one range.
        if (!counts_.empty() &&
            static_cast<const char*>(offsets_.back()) + static_cast<std::ptrdiff_t>(counts_.back()) * 4 ==
                start) {
            // Offsets are in bytes, four to an index. A range starting at index 300 with 60
            // indices ends at byte 1200 + 240 = 1440, so a cell whose firstIndex is 360 extends
            // it. Cells join only if the sort also left them one after the other in buffer order.
            counts_.back() += static_cast<GLsizei>(cell.indexCount);
        } else {
            counts_.push_back(static_cast<GLsizei>(cell.indexCount));
            offsets_.push_back(start);
        }
    }
    return !counts_.empty();
}

void SceneryBatcher::drawGathered(const GpuPart& part, Renderer::Stats& stats) {
    glBindVertexArray(part.vao);
    holdInstanceAttributesAtIdentity();
    // One call covers all the ranges, so drawCalls rises by one however many ranges there are.
    glMultiDrawElements(GL_TRIANGLES, counts_.data(), GL_UNSIGNED_INT, offsets_.data(),
                        static_cast<GLsizei>(counts_.size()));
    ++stats.drawCalls;
    stats.sceneryRanges += static_cast<int>(counts_.size());
}

void SceneryBatcher::draw(const std::array<Plane, 6>& planes, const Vec3& eye, float detailDistance,
                          std::uint32_t layerMask, bool transparent, MeshShading& shading,
                          const TextureArrays& textures, Renderer::Stats& stats) {
    const float unlimited = std::numeric_limits<float>::max();
    for (const GpuPart& part : parts_) {
        const float reach = part.kind.small ? detailDistance : unlimited;
        // The cheap tests come first, so parts of the wrong kind or layer are never culled cell by
        // cell. Blended parts pass `transparent` on as farFirst.
        if (part.kind.transparent != transparent || (part.kind.layerBit & layerMask) == 0 ||
            !gather(part, planes, &eye, reach, transparent)) {
            continue;
        }
        shading.setKind(part.kind.unlit, part.kind.transparent);
        textures.bind(part.kind.textureArray, MeshShading::kTextureUnit);
        drawGathered(part, stats);
    }
    glBindVertexArray(0);
}

void SceneryBatcher::drawDepth(const std::array<Plane, 6>& planes, Renderer::Stats& stats) {
    for (const GpuPart& part : parts_) {
        // No eye means no distance limit, so small props are drawn too, and cells are ordered by
        // their spread alone. Layers are not looked at here.
        if (!part.kind.transparent &&
            gather(part, planes, nullptr, std::numeric_limits<float>::max(), false)) {
            drawGathered(part, stats);
        }
    }
    glBindVertexArray(0);
}

} // namespace turf::render
