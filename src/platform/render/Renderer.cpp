#include "platform/render/Renderer.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/Camera.h"
#include "platform/render/EffectBatcher.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPass.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTargets.h"
#include "platform/render/TrailEmitter.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace turf {

struct Renderer::Impl {
    bool initialised = false;
    render::MeshBatcher meshes;
    render::EffectBatcher effects;
    render::RenderTargets targets;
    std::vector<RenderPass*> passes;
    const Light* sun = nullptr;
    std::vector<ParticleSystem*> systems;
    std::vector<TrailEmitter*> trails;
    Stats stats;
    std::uint64_t frames = 0;

    void drawCamera(Camera& camera, Scene& scene) {
        const RenderSettings& settings = RenderSettings::of(scene);
        int width = 0;
        int height = 0;
        if (const auto& target = camera.targetTexture()) {
            glBindFramebuffer(GL_FRAMEBUFFER, targets.framebufferFor(target));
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
        meshes.draw(camera, scene, viewProjection, sun, stats);
        effects.draw(camera, viewProjection, systems, trails, stats);
        ++stats.cameras;
    }

    void drawFrame(Scene& scene) {
        if (!initialised) {
            meshes.initialise();
            effects.initialise();
            initialised = true;
        }
        stats = Stats{};
        // One look at the scene per frame; every camera draws from these lists.
        meshes.collect(scene);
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
        meshes.endFrame();
        systems.clear();
        trails.clear();
        sun = nullptr;

        drawPasses(scene, width, height);
        if (++frames % 300 == 0) {
            // GPU copies of meshes and textures nobody holds any more.
            meshes.purgeUnused();
            targets.purgeUnused();
        }
    }

    void drawPasses(Scene& scene, int width, int height) {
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
