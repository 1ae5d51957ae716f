/*
 * Turns blob shadows, trails and particles into coloured triangles on the CPU and streams them to
 * GL. The append methods add quads to one shared vertex list, and a flush uploads, draws and
 * empties it. The blend mode and soft flag are set per flush, so a batch has to be flushed before
 * vertices with other settings are appended. Initialisation must have succeeded before anything is
 * drawn, and the context must be current throughout.
 */
#include "platform/render/EffectBatcher.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Culling.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderShaders.h" // generated from shaders/ at build time
#include "platform/render/TrailEmitter.h"
#include "platform/scene/GameObject.h"

namespace turf::render {

EffectBatcher::~EffectBatcher() {
    // The shaders are built before the vertex array is generated, so zero also covers an
    // initialisation that threw; there is then no buffer to delete either.
    if (vao_ == 0) {
        return;
    }
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void EffectBatcher::appendBlob(const BlobShadow& b) {
    // Flat on the ground at the object's feet, lifted clear of the surface it stands on.
    const Vec3 at = b.transform().position() + Vec3(0.0f, 0.03f, 0.0f);
    // Half extents along the world axes: a radius of 0.5 gives a 1 by 1 square that ignores the
    // object's rotation.
    const Vec3 x(b.radius, 0.0f, 0.0f);
    const Vec3 z(0.0f, 0.0f, b.radius);
    const Color c{0.0f, 0.0f, 0.0f, b.opacity};
    quad(at - x - z, at + x - z, at + x + z, at - x + z, c, c);
}

void EffectBatcher::initialise() {
    program_.build("effect", shaders::kEffectVertex, shaders::kEffectFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The pointer calls record the buffer bound at this moment in the vertex array, so the buffer
    // must be bound first. Locations 0, 1 and 2 carry position, colour and texture coordinates,
    // and have to agree with the vertex shader.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glBindVertexArray(0);
}

void EffectBatcher::draw(const Camera& camera, const Mat4& viewProjection,
                         const std::vector<ParticleSystem*>& systems,
                         const std::vector<TrailEmitter*>& trails, const std::vector<BlobShadow*>& blobs,
                         Renderer::Stats& stats) {
    const std::uint32_t mask = camera.cullingMask().value;
    const Quat camRotation = camera.transform().rotation();
    const Vec3 eye = camera.transform().position();
    const Vec3 camRight = camRotation * math::kRight;
    const Vec3 camUp = camRotation * math::kUp;
    const auto planes = camera.frustumPlanes();
    // Looks for work before touching any GL state. Layers are not considered yet, so the passes
    // below may still turn out empty; a flush without vertices draws nothing.
    bool any = !blobs.empty();
    for (const ParticleSystem* ps : systems) {
        any = any || ps->particleCount() > 0;
    }
    for (const TrailEmitter* t : trails) {
        any = any || !t->points().empty();
    }
    if (!any) {
        return;
    }
    program_.use();
    glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao_);
    glEnable(GL_DEPTH_TEST);
    // Translucent quads must not hide one another through the depth buffer, yet solid geometry
    // drawn earlier still covers them.
    glDepthMask(GL_FALSE);
    // Quads can face the camera with either winding, since a trail or streak may run in any
    // direction across the view.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    for (const BlobShadow* b : blobs) {
        if ((b->gameObject().layerBit() & mask) != 0) {
            appendBlob(*b);
        }
    }
    flush(true, false, stats);

    for (const TrailEmitter* t : trails) {
        if ((t->gameObject().layerBit() & mask) != 0) {
            appendTrail(*t, eye, stats);
        }
    }
    flush(false, false, stats);

    // Two passes over the same systems, because the blend function can only change between draw
    // calls: alpha-blended systems first, then additive ones on top. Within a pass, quads keep the
    // order of the systems and their particles; nothing is sorted by depth.
    for (bool additive : {false, true}) {
        for (const ParticleSystem* ps : systems) {
            if ((ps->gameObject().layerBit() & mask) == 0 ||
                (ps->blend == ParticleSystem::Blend::Additive) != additive) {
                continue;
            }
            appendParticles(*ps, planes, eye, camRight, camUp, stats);
        }
        flush(true, additive, stats);
    }
    // Depth writes must come back on, or a later depth clear would have no effect. Face culling
    // stays off and the depth test on after this.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void EffectBatcher::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& ca,
                         const Color& cb) {
    // a-b at one end (colour ca), d-c at the other (colour cb).
    const Vertex va{a.x, a.y, a.z, ca.r, ca.g, ca.b, ca.a, 0, 0};
    const Vertex vb{b.x, b.y, b.z, ca.r, ca.g, ca.b, ca.a, 1, 0};
    const Vertex vc{c.x, c.y, c.z, cb.r, cb.g, cb.b, cb.a, 1, 1};
    const Vertex vd{d.x, d.y, d.z, cb.r, cb.g, cb.b, cb.a, 0, 1};
    // Two triangles sharing the diagonal a-c, six vertices in all as there is no index buffer. The
    // corners must therefore be passed in order round the quad; swapping two would fold it.
    vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
}

void EffectBatcher::flush(bool soft, bool additive, Renderer::Stats& stats) {
    if (vertices_.empty()) {
        return;
    }
    glUniform1i(program_.uniform("uSoft"), soft ? 1 : 0);
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    // Asking for new storage before filling it lets the driver keep the previous batch's data for
    // a draw still in flight instead of waiting. The buffer name stays the same, so the vertex
    // array remains valid.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats.drawCalls;
    // Keeps the capacity, so later batches can reuse the memory.
    vertices_.clear();
}

void EffectBatcher::appendParticles(const ParticleSystem& ps, const std::array<Plane, 6>& planes,
                                    const Vec3& eye, const Vec3& camRight, const Vec3& camUp,
                                    Renderer::Stats& stats) {
    const Mat4 toWorld = ps.worldSpace ? Mat4(1.0f) : ps.transform().localToWorldMatrix();
    // The 3x3 part drops the translation, so velocities are rotated and scaled but not shifted.
    const glm::mat3 dirToWorld(toWorld);
    for (const ParticleSystem::Particle& p : ps.particles()) {
        const Vec3 pos = Vec3(toWorld * Vec4(p.position, 1.0f));
        const float size = ps.sizeOf(p);
        const bool stretched =
            ps.renderMode == ParticleSystem::RenderMode::Stretched && math::sqrMagnitude(p.velocity) > 1e-8f;
        const Vec3 velocity = stretched ? dirToWorld * p.velocity : Vec3(0.0f);
        // Size 0.1, length scale 2, speed 10 and velocity scale 0.05 give 0.2 + 0.5 = 0.7. The
        // streak trails that far behind the particle, so the culling sphere below gets a radius of
        // 0.8 and encloses the whole quad.
        const float length =
            stretched ? size * ps.lengthScale + glm::length(velocity) * ps.velocityScale : 0.0f;
        // Rain round the player and the plazas' sparks far off mostly fall outside the
        // view; each one drawn costs its vertices and a triangle set-up.
        if (!sphereVisible(planes, pos, size + length)) {
            continue;
        }
        const Color c = ps.colorOf(p);
        if (stretched) {
            const Vec3 axis = glm::normalize(velocity);
            // Perpendicular to both the motion and the line of sight, so the streak shows its full
            // width to the eye. When the particle moves straight along that line the product
            // vanishes, and the camera's right stands in for it.
            Vec3 side = glm::cross(axis, eye - pos);
            side = math::sqrMagnitude(side) > 1e-10f ? glm::normalize(side) * (size * 0.5f)
                                                     : camRight * (size * 0.5f);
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

void EffectBatcher::appendTrail(const TrailEmitter& t, const Vec3& eye, Renderer::Stats& stats) {
    const auto& points = t.points();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Segments run from a point to its successor unless that one starts a new ribbon. With
        // points 0 to 3, a new ribbon at 2 and emission on, the quads are 0-1, 2-3 and 3 to the
        // object. The bounds test comes first because it guards the index.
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
        // Coincident ends give a segment with no area and no direction to derive a side from.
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
            // Half the width to either side. If no side can be derived the offset is zero, and the
            // ribbon narrows to a point at that end.
            return math::normalizedOrZero(s) * (t.widthAt(age) * 0.5f);
        };
        const Vec3 sa = sideAt(a.position, a.side, ta);
        const Vec3 sb = sideAt(bPos, bSide, tb);
        quad(a.position - sa, a.position + sa, bPos + sb, bPos - sb, t.colorAt(ta), t.colorAt(tb));
        ++stats.trailSegments;
    }
}

} // namespace turf::render
