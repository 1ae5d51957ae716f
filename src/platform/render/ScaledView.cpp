/*
 * Keeps one colour texture and depth buffer of the size last asked for, and draws that texture
 * over the window. A frame calls bind() before its cameras draw and present() after the last of
 * them; the upscaling program is built only at the first present().
 */
#include "platform/render/ScaledView.h"

#include "platform/base/Log.h"
#include "platform/render/GlTexture.h"
#include "platform/render/RenderShaders.h" // generated from shaders/ at build time

namespace turf::render {

ScaledView::~ScaledView() {
    release();
    if (corners_ != 0) {
        glDeleteVertexArrays(1, &corners_);
    }
}

void ScaledView::release() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    // Zeroed names and sizes make a second call harmless and force the next bind() to build again.
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

void ScaledView::bind(int width, int height) {
    // The stored size starts at 0 and callers pass at least 1, so the first call always builds.
    if (width != width_ || height != height_) {
        release();
        width_ = width;
        height_ = height;
        color_ = createTexture2D(GL_RGBA8, GL_RGBA, width, height, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        // Only logged, and the size is already stored, so the warning comes once per size change
        // rather than every frame.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::warning("the scaled 3D view's framebuffer is incomplete; the view may stay black");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void ScaledView::present(int screenWidth, int screenHeight) {
    // Drawn rather than blitted: a software driver's scaled blit cost more processor
    // time than this textured rectangle.
    if (corners_ == 0) {
        // Built before the vertex array is made: if it throws, corners_ stays 0 and the next call
        // tries again.
        program_.build("upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment);
        glGenVertexArrays(1, &corners_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glUniform1i(program_.uniform("uPicture"), 0);
    // A core profile context refuses to draw without a bound vertex array, even one with no
    // attributes.
    glBindVertexArray(corners_);
    glDrawArrays(GL_TRIANGLES, 0, 6); // see upscale.vert
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace turf::render
