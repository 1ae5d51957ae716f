/*
 * Makes and frees the GL objects behind render textures. framebufferFor builds a colour texture,
 * depth buffer and framebuffer on first use and hands the colour texture's id to the
 * RenderTexture; later calls return the stored framebuffer. The table holds textures weakly, so
 * purgeUnused can find those that are gone.
 */
#include "platform/render/RenderTargets.h"

#include "platform/base/Log.h"
#include "platform/render/GlTexture.h"
#include "platform/render/RenderTexture.h"

namespace turf {

namespace detail {
// The id is mutable in RenderTexture, so it can be set through the const reference the targets
// hold.
struct RenderTextureAccess {
    static void setTextureId(const RenderTexture& t, unsigned id) { t.textureId_ = id; }
};
} // namespace detail

namespace render {

RenderTargets::~RenderTargets() {
    for (const auto& [id, t] : targets_) {
        release(t);
    }
}

void RenderTargets::release(const Target& t) {
    // A texture that outlives its target goes back to id 0, so nobody goes on showing a deleted GL
    // name.
    if (auto live = t.source.lock()) {
        detail::RenderTextureAccess::setTextureId(*live, 0);
    }
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
}

GLuint RenderTargets::framebufferFor(const std::shared_ptr<const RenderTexture>& texture) {
    // Keyed by id rather than address: a new texture at a freed one's address must not inherit its
    // framebuffer.
    auto it = targets_.find(texture->id());
    if (it != targets_.end()) {
        return it->second.framebuffer;
    }
    Target t;
    t.source = texture;
    t.color = createTexture2D(GL_RGBA8, GL_RGBA, texture->width(), texture->height(), nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->width(), texture->height());
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // The target is stored even so, which keeps the warning to one per texture instead of one per
    // frame.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::warning("render texture framebuffer is incomplete; the camera drawing into it shows nothing");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    detail::RenderTextureAccess::setTextureId(*texture, t.color);
    return targets_.emplace(texture->id(), t).first->second.framebuffer;
}

void RenderTargets::purgeUnused() {
    std::erase_if(targets_, [](const auto& entry) {
        const bool unused = entry.second.source.expired();
        if (unused) {
            release(entry.second);
        }
        return unused;
    });
}

} // namespace render
} // namespace turf
