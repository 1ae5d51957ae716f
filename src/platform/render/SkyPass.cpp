/*
 * Draws the sky as one triangle without vertex buffers, passing the inverse view-projection, the
 * eye, the air's colours and the sun to the shaders as uniforms. initialise() must run before the
 * first draw(), as it builds the program and creates the vertex array.
 */
#include "platform/render/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderShaders.h" // generated from shaders/ at build time
#include "platform/scene/Transform.h"

namespace turf::render {

SkyPass::~SkyPass() {
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

void SkyPass::initialise() {
    program_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    // The triangle's corners come from the vertex number; a core profile still wants a vertex array.
    glGenVertexArrays(1, &vao_);
}

void SkyPass::draw(const Camera& camera, const Mat4& viewProjection, const RenderSettings::Air& air,
                   const Light* sun) {
    program_.use();
    const Mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    const Vec3 eye = camera.transform().position();
    glUniform3fv(program_.uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    glUniform3f(program_.uniform("uZenith"), air.zenith.r, air.zenith.g, air.zenith.b);
    glUniform3f(program_.uniform("uHorizon"), air.horizon.r, air.horizon.g, air.horizon.b);
    // Used when there is no sun: black adds no light. Both uniforms are still set, because a
    // program keeps its values between draws and an earlier sun would linger.
    Vec3 toSun(0.0f, 1.0f, 0.0f);
    Vec3 sunColour(0.0f);
    if (sun != nullptr) {
        // The light's direction is the way it travels, so it is negated to point at the sun.
        toSun = -math::normalizedOrZero(sun->direction());
        sunColour = Vec3(sun->color().r, sun->color().g, sun->color().b) * (sun->intensity() * air.sunFactor);
    }
    glUniform3fv(program_.uniform("uSunDirection"), 1, glm::value_ptr(toSun));
    glUniform3fv(program_.uniform("uSunColor"), 1, glm::value_ptr(sunColour));
    glEnable(GL_DEPTH_TEST);
    // At the far plane the sky's depth equals a buffer cleared to 1, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

} // namespace turf::render
