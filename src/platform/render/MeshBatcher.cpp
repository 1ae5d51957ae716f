#include "platform/render/MeshBatcher.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderShaders.h" // generated from shaders/ at build time
#include "platform/scene/Scene.h"

namespace turf::render {

namespace {

bool sphereVisible(const std::array<Plane, 6>& planes, const Vec3& centre, float radius) {
    for (const Plane& p : planes) {
        if (p.getDistanceToPoint(centre) < -radius) {
            return false;
        }
    }
    return true;
}

} // namespace

MeshBatcher::~MeshBatcher() {
    if (instanceBuffer_ == 0) {
        return;
    }
    for (const auto& [id, m] : meshes_) {
        release(m);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshBatcher::initialise() {
    program_.build("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    glGenBuffers(1, &instanceBuffer_);
}

void MeshBatcher::release(const GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
}

MeshBatcher::GpuMesh& MeshBatcher::gpuMesh(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes_.find(mesh->id());
    if (it != meshes_.end()) {
        return it->second;
    }
    GpuMesh g;
    g.source = mesh;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vertices);
    glGenBuffers(1, &g.indices);
    glBindVertexArray(g.vao);
    std::vector<float> interleaved;
    interleaved.reserve(mesh->positions().size() * 6);
    for (std::size_t i = 0; i < mesh->positions().size(); ++i) {
        const Vec3& p = mesh->positions()[i];
        const Vec3& n = mesh->normals()[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh->indices().size());

    // Per-instance attributes all come from the one shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (GLuint col = 0; col < 4; ++col) {
        glEnableVertexAttribArray(2 + col);
        glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Instance, model) + col * 4 * sizeof(float)));
        glVertexAttribDivisor(2 + col, 1);
    }
    for (GLuint col = 0; col < 3; ++col) {
        glEnableVertexAttribArray(6 + col);
        glVertexAttribPointer(6 + col, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Instance, normal) + col * 3 * sizeof(float)));
        glVertexAttribDivisor(6 + col, 1);
    }
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(9, 1);
    glBindVertexArray(0);
    return meshes_.emplace(mesh->id(), g).first->second;
}

void MeshBatcher::purgeUnused() {
    std::erase_if(meshes_, [](const auto& entry) {
        const bool unused = entry.second.source.expired();
        if (unused) {
            release(entry.second);
        }
        return unused;
    });
}

void MeshBatcher::collect(Scene& scene) {
    items_.clear();
    for (MeshRenderer* r : scene.findObjectsOfType<MeshRenderer>()) {
        const std::shared_ptr<const Mesh>& mesh = r->mesh();
        if (mesh == nullptr || mesh->indices().empty()) {
            continue;
        }
        Item item;
        item.meshRef = mesh;
        item.model = r->transform().localToWorldMatrix();
        item.normal = glm::inverseTranspose(glm::mat3(item.model));
        const Material& m = *r->sharedMaterial();
        item.color = m.color();
        item.transparent = m.transparent();
        item.unlit = m.unlit();
        item.centre = Vec3(item.model * Vec4(mesh->boundsCenter(), 1.0f));
        const float scale = std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                                      glm::length(Vec3(item.model[2]))});
        item.radius = mesh->boundsRadius() * scale;
        item.layerBit = r->gameObject().layerBit();
        items_.push_back(std::move(item));
    }
}

void MeshBatcher::setSceneUniforms(const Camera& camera, const Scene& scene, const Mat4& viewProjection,
                                   const Light* sun) {
    const RenderSettings& settings = RenderSettings::of(scene);
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    Vec3 lightColour(0.0f);
    Vec3 direction(0.0f, -1.0f, 0.0f);
    if (sun != nullptr) {
        lightColour = Vec3(sun->color().r, sun->color().g, sun->color().b) * sun->intensity();
        direction = math::normalizedOrZero(sun->direction());
    }
    glUniform3fv(program_.uniform("uLightDirection"), 1, glm::value_ptr(direction));
    glUniform3fv(program_.uniform("uLightColor"), 1, glm::value_ptr(lightColour));
    const Color& a = settings.ambientColor;
    glUniform3f(program_.uniform("uAmbient"), a.r, a.g, a.b);
    const Vec3 eye = camera.transform().position();
    glUniform3fv(program_.uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform1i(program_.uniform("uFogMode"), static_cast<int>(settings.fog));
    glUniform3f(program_.uniform("uFogParams"), settings.fogStart, settings.fogEnd, settings.fogDensity);
    const Color& f = settings.fogColor;
    glUniform3f(program_.uniform("uFogColor"), f.r, f.g, f.b);
}

// The mesh drawn for an item: its coarse version when it covers few pixels.
const std::shared_ptr<const Mesh>& MeshBatcher::detailFor(const Item& it, float pixelRadius) {
    constexpr float kLowDetailBelowPixels = 24.0f;
    const auto& low = it.meshRef->lowDetail();
    return low != nullptr && pixelRadius < kLowDetailBelowPixels ? low : it.meshRef;
}

void MeshBatcher::cull(const Camera& camera, Renderer::Stats& stats) {
    const auto planes = camera.frustumPlanes();
    const std::uint32_t mask = camera.cullingMask().value;
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    // Pixels per world unit at depth 1 (perspective) or anywhere (orthographic).
    const float halfHeight = static_cast<float>(camera.pixelHeight()) * 0.5f;
    const float pixelScale = camera.orthographic()
                                 ? halfHeight / std::max(camera.orthographicSize(), 1e-4f)
                                 : halfHeight / std::tan(camera.fieldOfView() * math::kDeg2Rad * 0.5f);
    visible_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if ((it.layerBit & mask) == 0 || !sphereVisible(planes, it.centre, it.radius)) {
            ++stats.meshesCulled;
            continue;
        }
        const Vec3 toItem = it.centre - eye;
        const float depth = std::max(glm::dot(toItem, forward), 1e-3f);
        const float pixels = it.radius * pixelScale / (camera.orthographic() ? 1.0f : depth);
        visible_.push_back({i, &detailFor(it, pixels), math::sqrMagnitude(toItem)});
    }
}

// Opaque first, grouped by mesh and near to far (fewer hidden pixels shaded); then
// blended ones, far to near.
void MeshBatcher::sortVisible() {
    std::sort(visible_.begin(), visible_.end(), [&](const Visible& l, const Visible& r) {
        const Item& a = items_[l.item];
        const Item& b = items_[r.item];
        if (a.transparent != b.transparent) {
            return !a.transparent;
        }
        if (a.transparent) {
            return l.distanceSqr > r.distanceSqr;
        }
        if (a.unlit != b.unlit) {
            return !a.unlit;
        }
        if ((*l.mesh)->id() != (*r.mesh)->id()) {
            return (*l.mesh)->id() < (*r.mesh)->id();
        }
        return l.distanceSqr < r.distanceSqr;
    });
}

void MeshBatcher::draw(const Camera& camera, const Scene& scene, const Mat4& viewProjection, const Light* sun,
                       Renderer::Stats& stats) {
    cull(camera, stats);
    if (visible_.empty()) {
        return;
    }
    sortVisible();
    setSceneUniforms(camera, scene, viewProjection, sun);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    std::size_t start = 0;
    while (start < visible_.size()) {
        const Item& first = items_[visible_[start].item];
        const Mesh* mesh = visible_[start].mesh->get();
        std::size_t end = start + 1;
        // Blended meshes keep their far-to-near order, so a run only groups neighbours.
        while (end < visible_.size()) {
            const Item& next = items_[visible_[end].item];
            if (visible_[end].mesh->get() != mesh || next.transparent != first.transparent ||
                next.unlit != first.unlit) {
                break;
            }
            ++end;
        }
        drawRun(start, end, first, *visible_[start].mesh, stats);
        start = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void MeshBatcher::drawRun(std::size_t start, std::size_t end, const Item& first,
                          const std::shared_ptr<const Mesh>& mesh, Renderer::Stats& stats) {
    instances_.clear();
    for (std::size_t k = start; k < end; ++k) {
        const Item& it = items_[visible_[k].item];
        Instance inst;
        std::copy_n(glm::value_ptr(it.model), 16, inst.model);
        std::copy_n(glm::value_ptr(it.normal), 9, inst.normal);
        inst.color[0] = it.color.r;
        inst.color[1] = it.color.g;
        inst.color[2] = it.color.b;
        inst.color[3] = it.color.a;
        instances_.push_back(inst);
    }
    if (first.transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    glUniform1i(program_.uniform("uUnlit"), first.unlit ? 1 : 0);
    glUniform1i(program_.uniform("uTransparent"), first.transparent ? 1 : 0);
    GpuMesh& g = gpuMesh(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
    glBindVertexArray(g.vao);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances_.size()));
    ++stats.drawCalls;
    stats.meshesDrawn += static_cast<int>(instances_.size());
}

} // namespace turf::render
