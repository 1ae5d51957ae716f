#include "platform/render/Renderer.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPass.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailEmitter.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace turf {

namespace detail {
struct RenderTextureAccess {
    static void setTextureId(const RenderTexture& t, unsigned id) { t.textureId_ = id; }
};
} // namespace detail

namespace {

using render::GlProgram;

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;     // colour times intensity
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uTransparent;
uniform vec3 uCameraPosition;
uniform int uFogMode;    // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams; // start, end, density
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 colour = vColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float direct = max(dot(n, -uLightDirection), 0.0);
        colour *= uAmbient + uLightColor * direct;
    }
    float distance = length(vWorld - uCameraPosition);
    float visibility = 1.0;
    if (uFogMode == 1) {
        visibility = clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    } else if (uFogMode == 2) {
        visibility = exp(-uFogParams.z * distance);
    } else if (uFogMode == 3) {
        float x = uFogParams.z * distance;
        visibility = exp(-x * x);
    }
    fragColor = vec4(mix(uFogColor, colour, visibility), uTransparent == 1 ? vColor.a : 1.0);
}
)";

const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kEffectFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform int uSoft; // particles: a round spot fading to its rim
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uSoft == 1) {
        float r = length(vUv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.5, 1.0, r);
    }
    if (alpha <= 0.002) {
        discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

struct Instance {
    float model[16];
    float normal[9];
    float color[4];
};

struct EffectVertex {
    float x, y, z;
    float r, g, b, a;
    float u, v;
};

struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

struct GpuTarget {
    std::weak_ptr<const RenderTexture> source;
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

// One mesh renderer as this frame sees it.
struct Item {
    std::shared_ptr<const Mesh> meshRef;
    Mat4 model{1.0f};
    glm::mat3 normal{1.0f};
    Color color;
    Vec3 centre{0.0f};
    float radius = 0;
    std::uint32_t layerBit = 1;
    bool transparent = false;
    bool unlit = false;
};

// An item that passed a camera's culling, with the detail level chosen for it.
struct Visible {
    std::size_t item;
    const std::shared_ptr<const Mesh>* mesh;
    float distanceSqr;
};

bool sphereVisible(const std::array<Plane, 6>& planes, const Vec3& centre, float radius) {
    for (const Plane& p : planes) {
        if (p.getDistanceToPoint(centre) < -radius) {
            return false;
        }
    }
    return true;
}

} // namespace

struct Renderer::Impl {
    bool initialised = false;
    GlProgram meshProgram;
    GlProgram effectProgram;
    GLuint instanceBuffer = 0;
    GLuint effectVao = 0;
    GLuint effectBuffer = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTarget> targets;
    std::vector<RenderPass*> passes;
    std::vector<Item> items;
    std::vector<Visible> visible;
    const Light* sun = nullptr;
    std::vector<ParticleSystem*> systems;
    std::vector<TrailEmitter*> trails;
    std::vector<Instance> instances;
    std::vector<EffectVertex> effectVertices;
    Stats stats;
    std::uint64_t frames = 0;

    ~Impl() {
        if (!initialised) {
            return;
        }
        for (auto& [id, m] : meshes) {
            release(m);
        }
        for (auto& [id, t] : targets) {
            release(t);
        }
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &effectBuffer);
        glDeleteVertexArrays(1, &effectVao);
    }

    static void release(GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    static void release(GpuTarget& t) {
        if (auto live = t.source.lock()) {
            detail::RenderTextureAccess::setTextureId(*live, 0);
        }
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }

    void initialise() {
        meshProgram.build("mesh", kMeshVertex, kMeshFragment);
        effectProgram.build("effect", kEffectVertex, kEffectFragment);
        glGenBuffers(1, &instanceBuffer);
        glGenVertexArrays(1, &effectVao);
        glGenBuffers(1, &effectBuffer);
        glBindVertexArray(effectVao);
        glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(EffectVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(EffectVertex, r)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(EffectVertex, u)));
        glBindVertexArray(0);
        initialised = true;
    }

    GpuMesh& gpuMesh(const std::shared_ptr<const Mesh>& mesh) {
        auto it = meshes.find(mesh->id());
        if (it != meshes.end()) {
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
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Instance));
        for (GLuint col = 0; col < 4; ++col) {
            glEnableVertexAttribArray(2 + col);
            glVertexAttribPointer(
                2 + col, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(offsetof(Instance, model) + col * 4 * sizeof(float)));
            glVertexAttribDivisor(2 + col, 1);
        }
        for (GLuint col = 0; col < 3; ++col) {
            glEnableVertexAttribArray(6 + col);
            glVertexAttribPointer(
                6 + col, 3, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(offsetof(Instance, normal) + col * 3 * sizeof(float)));
            glVertexAttribDivisor(6 + col, 1);
        }
        glEnableVertexAttribArray(9);
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Instance, color)));
        glVertexAttribDivisor(9, 1);
        glBindVertexArray(0);
        return meshes.emplace(mesh->id(), g).first->second;
    }

    GpuTarget& gpuTarget(const std::shared_ptr<const RenderTexture>& texture) {
        auto it = targets.find(texture->id());
        if (it != targets.end()) {
            return it->second;
        }
        GpuTarget t;
        t.source = texture;
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->width(), texture->height());
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::warning(
                "render texture framebuffer is incomplete; the camera drawing into it shows nothing");
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        detail::RenderTextureAccess::setTextureId(*texture, t.color);
        return targets.emplace(texture->id(), t).first->second;
    }

    // GPU copies of meshes and textures nobody holds any more.
    void purgeUnused() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.source.expired()) {
                release(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = targets.begin(); it != targets.end();) {
            if (it->second.source.expired()) {
                release(it->second);
                it = targets.erase(it);
            } else {
                ++it;
            }
        }
    }

    void collectItems(Scene& scene) {
        items.clear();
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
            items.push_back(std::move(item));
        }
    }

    void setSceneUniforms(const Camera& camera, const Scene& scene, const Mat4& viewProjection) {
        const RenderSettings& settings = RenderSettings::of(scene);
        meshProgram.use();
        glUniformMatrix4fv(meshProgram.uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        const Light* light = sun;
        Vec3 lightColour(0.0f);
        Vec3 direction(0.0f, -1.0f, 0.0f);
        if (light != nullptr) {
            lightColour = Vec3(light->color().r, light->color().g, light->color().b) * light->intensity();
            direction = math::normalizedOrZero(light->direction());
        }
        glUniform3fv(meshProgram.uniform("uLightDirection"), 1, glm::value_ptr(direction));
        glUniform3fv(meshProgram.uniform("uLightColor"), 1, glm::value_ptr(lightColour));
        const Color& a = settings.ambientColor;
        glUniform3f(meshProgram.uniform("uAmbient"), a.r, a.g, a.b);
        const Vec3 eye = camera.transform().position();
        glUniform3fv(meshProgram.uniform("uCameraPosition"), 1, glm::value_ptr(eye));
        glUniform1i(meshProgram.uniform("uFogMode"), static_cast<int>(settings.fog));
        glUniform3f(meshProgram.uniform("uFogParams"), settings.fogStart, settings.fogEnd,
                    settings.fogDensity);
        const Color& f = settings.fogColor;
        glUniform3f(meshProgram.uniform("uFogColor"), f.r, f.g, f.b);
    }

    // The mesh drawn for an item: its coarse version when it covers few pixels.
    static const std::shared_ptr<const Mesh>& detailFor(const Item& it, float pixelRadius) {
        constexpr float kLowDetailBelowPixels = 24.0f;
        const auto& low = it.meshRef->lowDetail();
        return low != nullptr && pixelRadius < kLowDetailBelowPixels ? low : it.meshRef;
    }

    void drawMeshes(const Camera& camera, const Scene& scene, const Mat4& viewProjection) {
        const auto planes = camera.frustumPlanes();
        const std::uint32_t mask = camera.cullingMask().value;
        const Vec3 eye = camera.transform().position();
        const Vec3 forward = camera.transform().forward();
        // Pixels per world unit at depth 1 (perspective) or anywhere (orthographic).
        const float halfHeight = static_cast<float>(camera.pixelHeight()) * 0.5f;
        const float pixelScale = camera.orthographic()
                                     ? halfHeight / std::max(camera.orthographicSize(), 1e-4f)
                                     : halfHeight / std::tan(camera.fieldOfView() * math::kDeg2Rad * 0.5f);
        visible.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            if ((it.layerBit & mask) == 0 || !sphereVisible(planes, it.centre, it.radius)) {
                ++stats.meshesCulled;
                continue;
            }
            const Vec3 toItem = it.centre - eye;
            const float depth = std::max(glm::dot(toItem, forward), 1e-3f);
            const float pixels = it.radius * pixelScale / (camera.orthographic() ? 1.0f : depth);
            visible.push_back({i, &detailFor(it, pixels), math::sqrMagnitude(toItem)});
        }
        if (visible.empty()) {
            return;
        }
        // Opaque first, grouped by mesh and near to far (fewer hidden pixels shaded);
        // then blended ones, far to near.
        std::sort(visible.begin(), visible.end(), [&](const Visible& l, const Visible& r) {
            const Item& a = items[l.item];
            const Item& b = items[r.item];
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
        setSceneUniforms(camera, scene, viewProjection);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);

        std::size_t start = 0;
        while (start < visible.size()) {
            const Item& first = items[visible[start].item];
            const Mesh* mesh = visible[start].mesh->get();
            std::size_t end = start + 1;
            // Blended meshes keep their far-to-near order, so a run only groups neighbours.
            while (end < visible.size()) {
                const Item& next = items[visible[end].item];
                if (visible[end].mesh->get() != mesh || next.transparent != first.transparent ||
                    next.unlit != first.unlit) {
                    break;
                }
                ++end;
            }
            drawRun(start, end, first, *visible[start].mesh);
            start = end;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void drawRun(std::size_t start, std::size_t end, const Item& first,
                 const std::shared_ptr<const Mesh>& mesh) {
        instances.clear();
        for (std::size_t k = start; k < end; ++k) {
            const Item& it = items[visible[k].item];
            Instance inst;
            std::copy_n(glm::value_ptr(it.model), 16, inst.model);
            std::copy_n(glm::value_ptr(it.normal), 9, inst.normal);
            inst.color[0] = it.color.r;
            inst.color[1] = it.color.g;
            inst.color[2] = it.color.b;
            inst.color[3] = it.color.a;
            instances.push_back(inst);
        }
        if (first.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        glUniform1i(meshProgram.uniform("uUnlit"), first.unlit ? 1 : 0);
        glUniform1i(meshProgram.uniform("uTransparent"), first.transparent ? 1 : 0);
        GpuMesh& g = gpuMesh(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
        glBindVertexArray(g.vao);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        ++stats.drawCalls;
        stats.meshesDrawn += static_cast<int>(instances.size());
    }

    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& ca, const Color& cb) {
        // a-b at one end (colour ca), d-c at the other (colour cb).
        const EffectVertex va{a.x, a.y, a.z, ca.r, ca.g, ca.b, ca.a, 0, 0};
        const EffectVertex vb{b.x, b.y, b.z, ca.r, ca.g, ca.b, ca.a, 1, 0};
        const EffectVertex vc{c.x, c.y, c.z, cb.r, cb.g, cb.b, cb.a, 1, 1};
        const EffectVertex vd{d.x, d.y, d.z, cb.r, cb.g, cb.b, cb.a, 0, 1};
        effectVertices.insert(effectVertices.end(), {va, vb, vc, va, vc, vd});
    }

    void flushEffects(bool soft, bool additive) {
        if (effectVertices.empty()) {
            return;
        }
        glUniform1i(effectProgram.uniform("uSoft"), soft ? 1 : 0);
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
        const auto bytes = static_cast<GLsizeiptr>(effectVertices.size() * sizeof(EffectVertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, effectVertices.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effectVertices.size()));
        ++stats.drawCalls;
        effectVertices.clear();
    }

    void drawEffects(const Camera& camera, const Mat4& viewProjection) {
        const std::uint32_t mask = camera.cullingMask().value;
        const Quat camRotation = camera.transform().rotation();
        const Vec3 eye = camera.transform().position();
        const Vec3 camRight = camRotation * math::kRight;
        const Vec3 camUp = camRotation * math::kUp;
        bool any = false;
        for (const ParticleSystem* ps : systems) {
            any = any || ps->particleCount() > 0;
        }
        for (const TrailEmitter* t : trails) {
            any = any || !t->points().empty();
        }
        if (!any) {
            return;
        }
        effectProgram.use();
        glUniformMatrix4fv(effectProgram.uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glBindVertexArray(effectVao);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);

        for (const TrailEmitter* t : trails) {
            if ((t->gameObject().layerBit() & mask) != 0) {
                appendTrail(*t, eye);
            }
        }
        flushEffects(false, false);

        for (bool additive : {false, true}) {
            for (const ParticleSystem* ps : systems) {
                if ((ps->gameObject().layerBit() & mask) == 0 ||
                    (ps->blend == ParticleSystem::Blend::Additive) != additive) {
                    continue;
                }
                appendParticles(*ps, eye, camRight, camUp);
            }
            flushEffects(true, additive);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

    void appendParticles(const ParticleSystem& ps, const Vec3& eye, const Vec3& camRight, const Vec3& camUp) {
        const Mat4 toWorld = ps.worldSpace ? Mat4(1.0f) : ps.transform().localToWorldMatrix();
        const glm::mat3 dirToWorld(toWorld);
        for (const ParticleSystem::Particle& p : ps.particles()) {
            const Vec3 pos = Vec3(toWorld * Vec4(p.position, 1.0f));
            const float size = ps.sizeOf(p);
            const Color c = ps.colorOf(p);
            if (ps.renderMode == ParticleSystem::RenderMode::Stretched &&
                math::sqrMagnitude(p.velocity) > 1e-8f) {
                const Vec3 velocity = dirToWorld * p.velocity;
                const Vec3 axis = glm::normalize(velocity);
                Vec3 side = glm::cross(axis, eye - pos);
                side = math::sqrMagnitude(side) > 1e-10f ? glm::normalize(side) * (size * 0.5f)
                                                         : camRight * (size * 0.5f);
                const float length = size * ps.lengthScale + glm::length(velocity) * ps.velocityScale;
                const Vec3 tail = pos - axis * length;
                quad(tail - side, tail + side, pos + side, pos - side, c, c);
            } else {
                const Vec3 r = camRight * (size * 0.5f);
                const Vec3 u = camUp * (size * 0.5f);
                quad(pos - r - u, pos + r - u, pos + r + u, pos - r + u, c, c);
            }
            ++stats.particles;
        }
    }

    void appendTrail(const TrailEmitter& t, const Vec3& eye) {
        const auto& points = t.points();
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const bool joinsNext = i + 1 < n && !points[i + 1].startsRibbon;
            const bool live = t.emitting() && i + 1 == n;
            if (!joinsNext && !live) {
                continue;
            }
            const TrailEmitter::Point& a = points[i];
            // The newest point joins the object's current position while emitting.
            const Vec3 bPos = joinsNext ? points[i + 1].position : t.transform().position();
            const Vec3 bSide = joinsNext ? points[i + 1].side : t.transform().right();
            const float ta = t.ageFraction(a);
            const float tb = joinsNext ? t.ageFraction(points[i + 1]) : 0.0f;
            if (math::sqrMagnitude(bPos - a.position) < 1e-10f) {
                continue;
            }
            auto sideAt = [&](const Vec3& p, const Vec3& localSide, float age) {
                Vec3 s;
                if (t.alignment == TrailEmitter::Alignment::Local) {
                    s = localSide;
                } else {
                    s = glm::cross(bPos - a.position, eye - p);
                }
                return math::normalizedOrZero(s) * (t.widthAt(age) * 0.5f);
            };
            const Vec3 sa = sideAt(a.position, a.side, ta);
            const Vec3 sb = sideAt(bPos, bSide, tb);
            quad(a.position - sa, a.position + sa, bPos + sb, bPos - sb, t.colorAt(ta), t.colorAt(tb));
            ++stats.trailSegments;
        }
    }

    void drawCamera(Camera& camera, Scene& scene) {
        const RenderSettings& settings = RenderSettings::of(scene);
        int width = 0;
        int height = 0;
        if (const auto& target = camera.targetTexture()) {
            glBindFramebuffer(GL_FRAMEBUFFER, gpuTarget(target).framebuffer);
            width = target->width();
            height = target->height();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            width = std::max(1, scene.runtime().screen().width());
            height = std::max(1, scene.runtime().screen().height());
        }
        glViewport(0, 0, width, height);
        glDepthMask(GL_TRUE);
        switch (camera.clearFlags()) {
        case Camera::ClearFlags::Color: {
            const Color c = camera.clearColor().value_or(settings.clearColor);
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Nothing:
            break;
        }
        const Mat4 viewProjection = camera.viewProjectionMatrix();
        drawMeshes(camera, scene, viewProjection);
        drawEffects(camera, viewProjection);
        ++stats.cameras;
    }

    void drawFrame(Scene& scene) {
        if (!initialised) {
            initialise();
        }
        stats = Stats{};
        collectItems(scene);
        // One look at the scene per frame; every camera draws from these lists.
        sun = scene.findObjectOfType<Light>();
        systems = scene.findObjectsOfType<ParticleSystem>();
        trails = scene.findObjectsOfType<TrailEmitter>();

        std::vector<Camera*> offscreen;
        std::vector<Camera*> onscreen;
        for (Camera* c : scene.findObjectsOfType<Camera>()) {
            (c->targetTexture() != nullptr ? offscreen : onscreen).push_back(c);
        }
        auto byDepth = [](const Camera* a, const Camera* b) {
            return a->depth() < b->depth();
        };
        std::stable_sort(offscreen.begin(), offscreen.end(), byDepth);
        std::stable_sort(onscreen.begin(), onscreen.end(), byDepth);

        const int width = std::max(1, scene.runtime().screen().width());
        const int height = std::max(1, scene.runtime().screen().height());
        for (Camera* c : offscreen) {
            drawCamera(*c, scene);
        }
        if (onscreen.empty()) {
            // Nothing looks at the scene: show the clear colour rather than stale pixels.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            const Color& c = RenderSettings::of(scene).clearColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (Camera* c : onscreen) {
            drawCamera(*c, scene);
        }
        items.clear();
        systems.clear();
        trails.clear();
        sun = nullptr;

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_TRUE);
        glUseProgram(0);
        glBindVertexArray(0);
        for (RenderPass* pass : std::vector<RenderPass*>(passes)) {
            pass->draw(scene, width, height);
        }
        if (++frames % 300 == 0) {
            purgeUnused();
        }
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::addPass(RenderPass& pass) {
    impl_->passes.push_back(&pass);
}

void Renderer::removePass(RenderPass& pass) {
    std::erase(impl_->passes, &pass);
}

void Renderer::drawFrame(Scene& scene) {
    impl_->drawFrame(scene);
}

const Renderer::Stats& Renderer::lastFrameStats() const {
    return impl_->stats;
}

} // namespace turf
