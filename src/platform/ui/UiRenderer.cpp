/*
 * Draws a scene's UI over the current frame with OpenGL. Each draw builds the mesh on the CPU,
 * uploads all its vertices at once and issues one draw call per batch, in order. GPU objects are
 * created on the first frame that has something to show and cached in Gpu: glyph pages are
 * refreshed when their version changes, sprite textures are dropped once their sprite is gone.
 * Drawing and releasing need the GL context to be current.
 */
#include "platform/ui/UiRenderer.h"

#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/base/Log.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTexture.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiMeshBuilder.h"
#include "platform/ui/UiShaders.h" // generated from shaders/ at build time

namespace turf {

using render::createTexture2D;

// Holds raw GL names and has no destructor that frees them, so release() must run before it is
// destroyed.
struct UiRenderer::Gpu {
    render::GlProgram program;
    GLint screenLocation = -1;
    GLint coverageLocation = -1;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint white = 0;
    struct PageTexture {
        GLuint texture = 0;
        // The atlas page's version at the last upload; a different one means that glyphs have been
        // added since.
        std::uint64_t version = 0;
    };
    std::vector<PageTexture> pages;
    struct SpriteTexture {
        // A weak pointer, so that the cache does not keep a sprite alive and can tell when its
        // texture is no longer needed.
        std::weak_ptr<const Sprite> sprite;
        GLuint texture = 0;
    };
    std::unordered_map<std::uint64_t, SpriteTexture> sprites;

    // May throw part-way. The zero defaults let release() clean up even then, since GL ignores
    // deletion of name 0.
    void create() {
        program.build("ui", ui::shaders::kUiVertex, ui::shaders::kUiFragment);
        screenLocation = program.uniform("uScreen");
        coverageLocation = program.uniform("uCoverage");
        program.use();
        // The sampler reads texture unit 0, the unit that draw() activates before binding.
        glUniform1i(program.uniform("uTexture"), 0);

        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Attributes 0, 1 and 2 must match the vertex shader's inputs and the float counts of
        // UiVertex: two, two and four. The vertex array remembers this layout, so draw() only has
        // to bind it.
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);

        // Bound for untextured batches, so that they run through the same program as textured
        // ones.
        const unsigned char whitePixel[4] = {255, 255, 255, 255};
        white = createTexture2D(GL_RGBA8, GL_RGBA, 1, 1, whitePixel);
    }

    void release() {
        for (const PageTexture& p : pages) {
            glDeleteTextures(1, &p.texture);
        }
        pages.clear();
        for (const auto& [id, s] : sprites) {
            glDeleteTextures(1, &s.texture);
        }
        sprites.clear();
        glDeleteTextures(1, &white);
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
        program.release();
    }

    // Uploads the pixels the first time a sprite id is seen and reuses that texture afterwards.
    GLuint spriteTexture(const std::shared_ptr<const Sprite>& sprite) {
        auto it = sprites.find(sprite->id());
        if (it == sprites.end()) {
            const GLuint tex = createTexture2D(GL_RGBA8, GL_RGBA, sprite->width(), sprite->height(),
                                               sprite->pixels().data());
            it = sprites.emplace(sprite->id(), SpriteTexture{sprite, tex}).first;
        }
        return it->second.texture;
    }

    GLuint pageTexture(const GlyphAtlas& atlas, int index) {
        const auto& page = atlas.pages()[static_cast<std::size_t>(index)];
        // Pages can be asked for in any order. Asking for index 2 first grows the list to three,
        // and the two skipped entries keep texture 0 until they are used. The reference below is
        // taken after the resize, which may move the entries.
        if (pages.size() <= static_cast<std::size_t>(index)) {
            pages.resize(static_cast<std::size_t>(index) + 1);
        }
        PageTexture& t = pages[static_cast<std::size_t>(index)];
        if (t.texture == 0) {
            t.texture = createTexture2D(GL_R8, GL_RED, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize,
                                        page.pixels.data());
            t.version = page.version;
        } else if (t.version != page.version) {
            glBindTexture(GL_TEXTURE_2D, t.texture);
            // Page rows are one byte per pixel and tightly packed; the default alignment of 4
            // would skew them for widths not divisible by 4.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, GL_RED,
                            GL_UNSIGNED_BYTE, page.pixels.data());
            t.version = page.version;
        }
        return t.texture;
    }

    void dropUnusedSprites() {
        for (auto it = sprites.begin(); it != sprites.end();) {
            if (it->second.sprite.expired()) {
                glDeleteTextures(1, &it->second.texture);
                it = sprites.erase(it);
            } else {
                ++it;
            }
        }
    }
};

UiRenderer::UiRenderer() = default;

// The context must still be current here unless releaseGpuResources() was called before, in which
// case this does nothing.
UiRenderer::~UiRenderer() {
    releaseGpuResources();
}

void UiRenderer::releaseGpuResources() {
    if (gpu_ != nullptr) {
        gpu_->release();
        gpu_.reset();
    }
}

void UiRenderer::draw(Scene& scene, int screenWidth, int screenHeight) {
    // Building comes first because it rasterises missing glyphs into atlas_, which changes the
    // page versions checked while drawing.
    UiMesh mesh = UiMeshBuilder(atlas_).build(scene);
    if (mesh.vertices.empty() || screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    if (gpu_ == nullptr) {
        if (gpuFailed_) {
            return;
        }
        auto gpu = std::make_unique<Gpu>();
        try {
            gpu->create();
        } catch (const std::exception& e) {
            log::error(e.what());
            // Frees whatever was created before the failure. The flag then keeps later frames from
            // trying again and logging the same error each time.
            gpu->release();
            gpuFailed_ = true;
            return;
        }
        gpu_ = std::move(gpu);
    }
    Gpu& gpu = *gpu_;

    // The mesh uses the scene's screen size, which may differ from the target's. With a 1920x1080
    // screen and a 960x540 target, uScreen gets the former and the viewport the latter, so the UI
    // is scaled to fit. Each side falls back to the target when unset.
    const Screen& screen = scene.runtime().screen();
    const float layoutWidth =
        screen.width() > 0 ? static_cast<float>(screen.width()) : static_cast<float>(screenWidth);
    const float layoutHeight =
        screen.height() > 0 ? static_cast<float>(screen.height()) : static_cast<float>(screenHeight);

    // These four switches are put back at the end. The blend function, viewport and texture
    // binding are not, so later passes must set their own.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage accumulates: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screenWidth, screenHeight);

    gpu.program.use();
    glUniform2f(gpu.screenLocation, layoutWidth, layoutHeight);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UiVertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);

    // With depth testing off, batch order alone decides what covers what, so batches must not be
    // sorted by texture.
    for (const UiBatch& batch : mesh.batches) {
        GLuint texture = gpu.white;
        int coverage = 0;
        switch (batch.kind) {
        case UiBatch::Kind::Solid:
            break;
        case UiBatch::Kind::Sprite:
            texture = gpu.spriteTexture(batch.sprite);
            break;
        case UiBatch::Kind::Glyphs:
            texture = gpu.pageTexture(atlas_, batch.page);
            // Glyph pages have a single red channel, so the shader has to be told to treat it as
            // coverage rather than colour.
            coverage = 1;
            break;
        case UiBatch::Kind::External:
            texture = batch.textureId;
            break;
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(gpu.coverageLocation, coverage);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }

    glBindVertexArray(0);
    glUseProgram(0);
    const auto restore = [](GLenum cap, GLboolean was) {
        was != 0 ? glEnable(cap) : glDisable(cap);
    };
    restore(GL_DEPTH_TEST, depth);
    restore(GL_CULL_FACE, cull);
    restore(GL_BLEND, blend);
    restore(GL_SCISSOR_TEST, scissor);
    mesh.batches.clear(); // let go of sprites before checking which are still in use
    gpu.dropUnusedSprites();
}

} // namespace turf
