/*
 * Builds the sun's view and manages two depth targets of equal size, one for the scenery alone and
 * one for the shader to read. fit() comes first and makes no GL calls; it only works out matrices
 * and decides whether the scenery's depth is outdated. If it is, beginScenery() must run before
 * beginMoving(), as it also creates the targets when the size changes. endDrawing() then closes
 * the pass.
 */
#include "platform/render/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Log.h"

namespace turf::render {

namespace {
// The square steps by this share of its radius; it reaches that much further so the
// focus is always covered.
constexpr float kStepShare = 0.2f;
} // namespace

ShadowMap::~ShadowMap() {
    release(scenery_);
    release(read_);
}

// Zeroing the handles makes a second release, or one of a target never made, do nothing.
void ShadowMap::release(Target& t) {
    if (t.framebuffer != 0) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.texture);
    }
    t = Target{};
}

ShadowMap::Target ShadowMap::make(int size) {
    Target t;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Compared in the sampler with bilinear filtering: each look-up blends four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A look-up gives 1 where the compared depth is no farther from the sun than the stored one,
    // and 0 where something nearer was drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.texture, 0);
    // There is no colour attachment, so colour drawing and reading are turned off for this
    // framebuffer.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::warning("the shadow map's framebuffer is incomplete; shadows may be missing");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

void ShadowMap::fit(const Vec3& focus, float radius, const Vec3& lightDirection, int size,
                    std::uint64_t sceneryVersion, float reach) {
    wanted_ = size;
    const Vec3 forward = math::normalizedOrZero(lightDirection);
    // lookAt needs an up vector that is not parallel to the view; within about 8 degrees of
    // vertical the world's up is too close, so forward is used.
    const Vec3 up = std::abs(forward.y) > 0.99f ? math::kForward : math::kUp;
    const float step = radius * kStepShare;
    const float half = radius + step;
    // For example, radius 50 and size 2000 give a step of 10, a half width of 60 and texels of
    // 0.06 m. The step is 166.67 texels, rounded to 167, so the snap is 10.02 m. Rounding shifts
    // the centre by at most half of that on each axis, well within the extra 10.
    texelMetres_ = 2.0f * half / static_cast<float>(size);
    // Light space with the focus at the origin; the centre snapped to whole steps, which
    // are whole texels too.
    const float snap = std::max(texelMetres_, std::round(step / texelMetres_) * texelMetres_);
    // Looks from the world's origin, not from the focus, so the snapping grid stays put while the
    // focus moves.
    const Mat4 view0 = glm::lookAtLH(Vec3(0.0f), forward, up);
    Vec3 f = Vec3(view0 * Vec4(focus, 1.0f));
    f.x = std::round(f.x / snap) * snap;
    f.y = std::round(f.y / snap) * snap;
    f.z = 0.0f;
    const Vec3 centre = Vec3(glm::inverse(view0) * Vec4(f, 1.0f));
    const Mat4 view = glm::lookAtLH(centre - forward * reach, centre, up);
    // With a reach of 160 the depth range is 0 to 240, with the centre at 160.
    const Mat4 projection = glm::orthoLH_NO(-half, half, -half, half, 0.0f, reach * 1.5f);
    viewProjection_ = projection * view;
    // Once set, the flag holds over further calls until beginScenery() clears it, so a change is
    // not lost if the scenery was not drawn in between.
    sceneryOutdated_ = sceneryOutdated_ || wanted_ != size_ || sceneryVersion != sceneryVersion_ ||
                       !math::approximatelyEqual(centre, lastCentre_) ||
                       !math::approximatelyEqual(forward, lastDirection_);
    sceneryVersion_ = sceneryVersion;
    lastCentre_ = centre;
    lastDirection_ = forward;
}

void ShadowMap::bind(const Target& t, int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, size, size);
    // Clearing obeys the depth mask as well, so beginScenery() has to bind before it clears.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Slope-scaled: faces the sun grazes would otherwise shadow themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
}

void ShadowMap::beginScenery() {
    if (wanted_ != size_) {
        release(scenery_);
        release(read_);
        size_ = wanted_;
        scenery_ = make(size_);
        read_ = make(size_);
    }
    bind(scenery_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    sceneryOutdated_ = false;
}

void ShadowMap::beginMoving() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, read_.framebuffer);
    // Overwrites the whole map, which removes last frame's moving casters without a clear. A depth
    // blit needs matching formats and GL_NEAREST; make() gives both targets the same format.
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    bind(read_, size_);
}

void ShadowMap::endDrawing() {
    // Left on, the offset would shift the depth of later filled polygons. The viewport stays at
    // the map's size, so the caller must set its own.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 ShadowMap::lookup() const {
    // Clip space (-1..1) to texture space (0..1).
    const Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    return bias * viewProjection_;
}

} // namespace turf::render
