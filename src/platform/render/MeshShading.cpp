/*
 * Chooses the GL program for mesh draws and fills its uniforms. begin() only notes a camera's
 * view, sun, air and shadow map and raises a serial; setKind() then picks a variant, building it
 * if need be, and uploads those values if the variant does not hold that serial yet. So begin()
 * comes before setKind(), and setMeshBounds() after it. beginDepth() switches to the depth
 * program, after which setKind() is needed again before lit draws.
 */
#include "platform/render/MeshShading.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderShaders.h" // generated from shaders/ at build time
#include "platform/scene/Transform.h"

namespace turf::render {

namespace {

void colour3(GLint location, const Color& c) {
    glUniform3f(location, c.r, c.g, c.b);
}

// The source with the defines placed after its #version line.
std::string withDefines(const char* source, const std::string& defines) {
    const std::string text(source);
    // GLSL wants #version ahead of the defines. Without a line break find() gives npos, npos + 1
    // wraps to 0, and the defines go in front of the whole text.
    const std::size_t lineEnd = text.find('\n');
    return text.substr(0, lineEnd + 1) + defines + text.substr(lineEnd + 1);
}

} // namespace

void MeshShading::initialise() {
    depth_.build("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    // The variant most draws use, so a faulty shader shows at once.
    variant(0, false, 0);
}

MeshShading::Variant& MeshShading::variant(int taps, bool transparent, int fog) {
    // One decimal digit per choice: 4 taps, blended, fog mode 2 gives 412. A fog mode of 10 or
    // more would run into the blended digit.
    const int key = taps * 100 + (transparent ? 10 : 0) + fog;
    auto& slot = variants_[key];
    if (!slot) {
        slot = std::make_unique<Variant>();
        const std::string defines = "#define SHADOW_TAPS " + std::to_string(taps) + "\n#define TRANSPARENT " +
                                    (transparent ? "1" : "0") + "\n#define FOG_MODE " + std::to_string(fog) +
                                    "\n";
        const std::string name = "mesh (" + std::to_string(key) + ")";
        slot->program.build(name.c_str(), withDefines(shaders::kMeshVertex, defines).c_str(),
                            withDefines(shaders::kMeshFragment, defines).c_str());
        // Sampler units stay with the program, so they are set once here; glUniform needs the
        // program in use first.
        slot->program.use();
        glUniform1i(slot->program.uniform("uTextures"), kTextureUnit);
        if (taps > 0) {
            glUniform1i(slot->program.uniform("uShadowMap"), kShadowUnit);
        }
    }
    return *slot;
}

void MeshShading::begin(const Camera& camera, const Mat4& viewProjection, const Light* sun,
                        const RenderSettings& settings, const Shadow& shadow) {
    const RenderSettings::Air air = settings.air();
    View v;
    v.viewProjection = viewProjection;
    // Without a sun the View defaults stay: black light, pointing down.
    if (sun != nullptr) {
        v.lightColour =
            Vec3(sun->color().r, sun->color().g, sun->color().b) * (sun->intensity() * air.sunFactor);
        v.lightDirection = math::normalizedOrZero(sun->direction());
    }
    v.ambientSky = air.ambientSky;
    v.ambientGround = air.ambientGround;
    v.fogColor = air.fogColor;
    v.eye = camera.transform().position();
    v.forward = camera.transform().forward();
    v.fogParams = {air.fogStart, air.fogEnd, air.fogDensity};
    v.fogMode = camera.drawsFog() ? static_cast<int>(settings.fog) : 0;
    // A shadow without a texture is dropped whole, its other values included.
    v.shadow = shadow.texture != 0 ? shadow : Shadow{};
    view_ = v;
    // The first view gets serial 1 and a new variant holds 0, so a new variant counts as out of
    // date.
    ++viewSerial_;
    current_ = nullptr;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, view_.shadow.texture);
    glActiveTexture(GL_TEXTURE0);
}

void MeshShading::send(Variant& variant) {
    GlProgram& p = variant.program;
    const View& v = view_;
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniform3fv(p.uniform("uLightDirection"), 1, glm::value_ptr(v.lightDirection));
    glUniform3fv(p.uniform("uLightColor"), 1, glm::value_ptr(v.lightColour));
    colour3(p.uniform("uAmbientSky"), v.ambientSky);
    colour3(p.uniform("uAmbientGround"), v.ambientGround);
    glUniform3fv(p.uniform("uCameraPosition"), 1, glm::value_ptr(v.eye));
    glUniform3fv(p.uniform("uCameraForward"), 1, glm::value_ptr(v.forward));
    glUniform3fv(p.uniform("uFogParams"), 1, glm::value_ptr(v.fogParams));
    colour3(p.uniform("uFogColor"), v.fogColor);
    if (v.shadow.texture != 0) {
        glUniform1f(p.uniform("uShadowTexel"), v.shadow.texel);
        glUniformMatrix4fv(p.uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(v.shadow.lookup));
        glUniform4f(p.uniform("uShadowFade"), v.shadow.centre.x, v.shadow.centre.y, v.shadow.fadeStart,
                    v.shadow.fadeEnd);
    }
    variant.view = viewSerial_;
}

void MeshShading::setKind(bool unlit, bool transparent) {
    const int taps = view_.shadow.texture != 0 ? view_.shadow.taps : 0;
    Variant& v = variant(taps, transparent, view_.fogMode);
    if (&v != current_) {
        v.program.use();
        current_ = &v;
    }
    // A variant is sent a view once: going opaque, blended, opaque within one begin() uploads
    // twice, not three times.
    if (v.view != viewSerial_) {
        send(v);
    }
    // Not part of the variant key, so it is set on each call.
    glUniform1f(v.program.uniform("uUnlit"), unlit ? 1.0f : 0.0f);
}

void MeshShading::setMeshBounds(const Vec3& min, const Vec3& max) {
    // Null from begin() or beginDepth() until setKind(); glUniform would then write to whatever
    // program is in use.
    if (current_ == nullptr) {
        return;
    }
    glUniform3fv(current_->program.uniform("uBoundsMin"), 1, glm::value_ptr(min));
    glUniform3fv(current_->program.uniform("uBoundsMax"), 1, glm::value_ptr(max));
}

void MeshShading::beginDepth(const Mat4& lightViewProjection) {
    depth_.use();
    current_ = nullptr;
    glUniformMatrix4fv(depth_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
}

} // namespace turf::render
