/*
 * Each draw collects the scene's UI nodes, turns them into one mesh on the CPU, uploads all
 * vertices at once and issues one draw call per batch, in batch order, since later batches blend
 * over earlier ones. Everything that lives on the GPU sits in Gpu, which is made when there is
 * first something to draw and can be thrown away and made again. Sprite textures and glyph pages
 * are uploaded lazily, when a batch first needs them. The capability switches changed for the UI
 * are put back at the end.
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

// Owns raw GL names without a destructor: release() has to run, with the context current, before
// the object is dropped.
struct UiRenderer::Gpu {
    // One program per kind of batch, so that solid quads (most of the HUD's pixels) need
    // no texture fetch and no per-pixel choice between glyph coverage and colour.
    struct Program {
        render::GlProgram program;
        GLint screenLocation = -1;

        void build(const char* name, const char* fragmentSource, bool textured) {
            program.build(name, ui::shaders::kUiVertex, fragmentSource);
            screenLocation = program.uniform("uScreen");
            if (textured) {
                // glUniform1i writes to the program in use, so the program is bound first. Sampler
                // unit 0 matches the GL_TEXTURE0 that draw() activates.
                program.use();
                glUniform1i(program.uniform("uTexture"), 0);
            }
        }
    };
    Program solid;
    Program textured;
    Program glyphs;
    GLuint vao = 0;
    GLuint vbo = 0;
    struct PageTexture {
        GLuint texture = 0;
        // The atlas page's version at the last upload; a difference means the page has to be sent
        // again.
        std::uint64_t version = 0;
    };
    // Indexed like the atlas's own pages.
    std::vector<PageTexture> pages;
    struct SpriteTexture {
        std::weak_ptr<const Sprite> sprite;
        GLuint texture = 0;
    };
    // Keyed by the sprite's id and not its address, which a later sprite could reuse. The weak
    // pointer lets the cache notice when a sprite is gone without keeping it alive.
    std::unordered_map<std::uint64_t, SpriteTexture> sprites;

    void create() {
        solid.build("ui solid", ui::shaders::kUiSolidFragment, false);
        textured.build("ui", ui::shaders::kUiFragment, true);
        glyphs.build("ui glyphs", ui::shaders::kUiGlyphFragment, true);

        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        // The buffer must be bound before the attribute pointers are set, because each pointer
        // records the buffer bound at that moment. The vertex array keeps them, so draw() only
        // binds it again. Locations 0, 1 and 2 are position, uv and colour.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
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
    }

    // Also cleans up after a create() that threw halfway: names not yet generated are still 0, and
    // GL ignores deleting 0. The same holds for page slots that were never uploaded.
    void release() {
        for (const PageTexture& p : pages) {
            glDeleteTextures(1, &p.texture);
        }
        pages.clear();
        for (const auto& [id, s] : sprites) {
            glDeleteTextures(1, &s.texture);
        }
        sprites.clear();
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
        solid.program.release();
        textured.program.release();
        glyphs.program.release();
    }

    GLuint spriteTexture(const std::shared_ptr<const Sprite>& sprite) {
        // Pixels are uploaded once per id; later batches with the same sprite only look the
        // texture up.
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
        // Pages may be asked for in any order: if page 2 comes first, slots 0 to 2 are made and 0
        // and 1 stay at texture 0 until they are drawn.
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
            // Rows hold one byte per pixel without padding. GL's default alignment of 4 would
            // misread rows whose width is not a multiple of four.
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
                // erase() returns the next entry, so only the other branch advances the iterator.
                it = sprites.erase(it);
            } else {
                ++it;
            }
        }
    }
};

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() {
    releaseGpuResources();
}

void UiRenderer::releaseGpuResources() {
    // Makes a second call harmless, such as the destructor's after an explicit release.
    if (gpu_ != nullptr) {
        gpu_->release();
        gpu_.reset();
    }
}

void UiRenderer::draw(Scene& scene, int screenWidth, int screenHeight) {
    UiTree::collect(scene, nodes_);
    UiMesh& mesh = mesh_;
    mesh.vertices.clear();
    mesh.batches.clear();
    // Comes before any texture work: adding text may rasterise new glyphs into the atlas, and
    // pageTexture() must see the pages as this frame needs them.
    UiMeshBuilder(atlas_).add(nodes_, mesh);
    if (mesh.vertices.empty() || screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    if (gpu_ == nullptr) {
        if (gpuFailed_) {
            return;
        }
        // Held locally until create() succeeds, so gpu_ is either null or complete.
        auto gpu = std::make_unique<Gpu>();
        try {
            gpu->create();
        } catch (const std::exception& e) {
            log::error(e.what());
            gpu->release();
            // Stays set for the life of this renderer, so a failed build is neither retried nor
            // logged every frame.
            gpuFailed_ = true;
            return;
        }
        gpu_ = std::move(gpu);
    }
    Gpu& gpu = *gpu_;

    const Screen& screen = scene.runtime().screen();
    // Vertices are in the runtime's screen pixels while the viewport is in the drawable's. With a
    // 1280 wide layout on a 2560 wide drawable, x = 1280 lands on the right edge. Without a
    // runtime size the drawable's own is used, which maps one to one.
    const float layoutWidth =
        screen.width() > 0 ? static_cast<float>(screen.width()) : static_cast<float>(screenWidth);
    const float layoutHeight =
        screen.height() > 0 ? static_cast<float>(screen.height()) : static_cast<float>(screenHeight);

    // Remembered because other render passes share this context and may rely on these switches.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage stays right: half-transparent over
    // opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screenWidth, screenHeight);

    glBindVertexArray(gpu.vao);
    // The array buffer binding is not part of the vertex array, so it is bound separately for the
    // upload.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UiVertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);

    const Gpu::Program* current = nullptr;
    // Switches programs only when the kind of batch calls for it. The screen size is set at each
    // switch because uniforms belong to a program, and the size may differ from the last frame's.
    const auto use = [&](const Gpu::Program& program) {
        if (current != &program) {
            program.program.use();
            glUniform2f(program.screenLocation, layoutWidth, layoutHeight);
            current = &program;
        }
    };
    for (const UiBatch& batch : mesh.batches) {
        switch (batch.kind) {
        case UiBatch::Kind::Solid:
            use(gpu.solid);
            break;
        case UiBatch::Kind::Sprite:
            use(gpu.textured);
            glBindTexture(GL_TEXTURE_2D, gpu.spriteTexture(batch.sprite));
            break;
        case UiBatch::Kind::Glyphs:
            use(gpu.glyphs);
            glBindTexture(GL_TEXTURE_2D, gpu.pageTexture(atlas_, batch.page));
            break;
        case UiBatch::Kind::External:
            use(gpu.textured);
            // The texture belongs to whoever supplied the name; it is neither cached nor deleted
            // here.
            glBindTexture(GL_TEXTURE_2D, batch.textureId);
            break;
        }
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
