/*
 * Draws one frame of a scene in a fixed order: refresh GPU data from the RenderWorld, fill the
 * shadow map, draw the off-screen cameras, then the on-screen ones, stretch their picture over the
 * window if it is smaller, and run the passes. Impl holds what these steps share: drawShadowMap
 * leaves its result in shadow, beginView leaves the target in view, and drawCamera reads both. A
 * scene without a RenderWorld yields no cameras, so the world is not dereferenced and the window
 * is just cleared before the passes run.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/AutoRenderScale.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectBatcher.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/MeshShading.h"
#include "platform/render/RenderPass.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTargets.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/ScaledView.h"
#include "platform/render/SceneryBatcher.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkyPass.h"
#include "platform/render/TextureArrays.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace turf {

namespace {

// Texels along one side of the map. Settings other than High get the smaller one; Off does not get
// this far, as drawShadowMap returns first.
int shadowMapSize(GraphicsQuality::Shadows q) {
    return q == GraphicsQuality::Shadows::High ? 2048 : 1024;
}

int shadowTaps(GraphicsQuality::Shadows q) {
    return q == GraphicsQuality::Shadows::High ? 4 : 1;
}

// Where the camera looks on the ground: a little ahead of it, so the shadowed square
// covers what fills the view rather than what lies behind.
Vec3 focusOf(const Camera& camera, float radius) {
    Vec3 ahead = camera.transform().forward();
    // Flattened before it is normalised, so a camera's pitch does not shorten the step ahead. With
    // radius 40 and an eye at (10, 5, 20) looking along +z and down, the focus is (10, 0, 40).
    // Looking straight down leaves nothing to normalise, and the focus falls right below the eye.
    ahead.y = 0;
    const Vec3 eye = camera.transform().position();
    return Vec3(eye.x, 0.0f, eye.z) + math::normalizedOrZero(ahead) * (radius * 0.5f);
}

// The on-screen cameras' picture: the window's, or a smaller one scaled up to it.
struct View {
    // 0 is the window's own framebuffer; any other value tells drawFrame that the picture must
    // still be presented.
    GLuint framebuffer = 0;
    int width = 1;
    int height = 1;
};

} // namespace

// Defined here so that Renderer.h needs no OpenGL headers. Creating it makes no GL calls;
// initialise() does the first ones, from the first drawFrame.
struct Renderer::Impl {
    bool initialised = false;
    render::MeshShading shading;
    render::TextureArrays textures;
    render::MeshBatcher meshes;
    render::SceneryBatcher scenery;
    render::ShadowMap shadowMap;
    render::SkyPass sky;
    render::EffectBatcher effects;
    render::RenderTargets targets;
    render::ScaledView scaledView;
    render::AutoRenderScale autoScale;
    View view;
    std::vector<RenderPass*> passes;
    // Borrowed from the scene for the length of one drawFrame and cleared at its end, since the
    // light may be gone by the next.
    const Light* sun = nullptr;
    render::MeshShading::Shadow shadow;
    // Stays empty: handed to the effects in place of the world's blobs when a shadow map was
    // drawn.
    std::vector<BlobShadow*> noBlobs;
    Stats stats;
    std::uint64_t frames = 0;

    void initialise() {
        shading.initialise();
        meshes.initialise();
        sky.initialise();
        effects.initialise();
        // Set last, so if a shader fails to build and throws, the next drawFrame tries again
        // instead of drawing with half the programs.
        initialised = true;
    }

    void clearTo(const Camera& camera, const RenderSettings& settings, bool withSky) {
        // glClear obeys the depth mask, so with writes left off the old depth values would survive
        // the clear.
        glDepthMask(GL_TRUE);
        switch (camera.clearFlags()) {
        case Camera::ClearFlags::Color: {
            const Color c =
                withSky ? settings.air().horizon : camera.clearColor().value_or(settings.clearColor);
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
    }

    void drawCamera(Camera& camera, Scene& scene, const RenderWorld& world, bool shadowed) {
        const RenderSettings& settings = RenderSettings::of(scene);
        int width = 0;
        int height = 0;
        if (const auto& target = camera.targetTexture()) {
            glBindFramebuffer(GL_FRAMEBUFFER, targets.framebufferFor(target));
            width = target->width();
            height = target->height();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
            width = view.width;
            height = view.height;
        }
        glViewport(0, 0, width, height);
        // A camera with a clear colour of its own keeps that colour and gets no sky, even in a
        // scene that has one.
        const bool withSky = settings.air().sky && !camera.orthographic() &&
                             camera.clearFlags() == Camera::ClearFlags::Color && !camera.clearColor();
        clearTo(camera, settings, withSky);
        const Mat4 viewProjection = camera.viewProjectionMatrix();
        const auto planes = camera.frustumPlanes();
        const std::uint32_t mask = camera.cullingMask().value;
        const render::MeshShading::Shadow none;

        shading.begin(camera, viewProjection, sun, settings, shadowed ? shadow : none);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        const Vec3 eye = camera.transform().position();
        scenery.draw(planes, eye, settings.detailDistance, mask, false, shading, textures, stats);
        meshes.draw(camera, false, shading, textures, stats);
        if (withSky) {
            sky.draw(camera, viewProjection, settings.air(), sun);
            ++stats.drawCalls;
        }

        // Begun a second time because the sky may have been drawn in between, and the scenery
        // needs the mesh program in use with its scene uniforms set.
        shading.begin(camera, viewProjection, sun, settings, shadowed ? shadow : none);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are tested against the opaque depth but do not write their own, so one
        // seen through another is not cut away. Writing is turned on again below for whatever
        // draws next.
        glDepthMask(GL_FALSE);
        scenery.draw(planes, eye, settings.detailDistance, mask, true, shading, textures, stats);
        meshes.draw(camera, true, shading, textures, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);

        effects.draw(camera, viewProjection, world.particleSystems(), world.trails(),
                     shadow.texture != 0 ? noBlobs : world.blobShadows(), stats);
        ++stats.cameras;
    }

    // The sun's view round the first on-screen camera's focus; no shadow when shadows
    // are off or nothing lights or looks at the scene.
    void drawShadowMap(const Scene& scene, const Camera* viewer) {
        // Reset first, so that each early return leaves a texture of 0, which drawFrame and
        // drawCamera take to mean no shadow map this frame.
        shadow = render::MeshShading::Shadow{};
        const GraphicsQuality::Shadows quality = scene.runtime().graphics().shadows;
        if (quality == GraphicsQuality::Shadows::Off || sun == nullptr || viewer == nullptr) {
            return;
        }
        const float radius = RenderSettings::of(scene).shadowDistance;
        const Vec3 focus = focusOf(*viewer, radius);
        const int size = shadowMapSize(quality);
        // The scenery's version goes in with the fit so that a rebuilt batch can make the map's
        // stored scenery out of date, even if focus and sun stay put.
        shadowMap.fit(focus, radius, sun->direction(), size, scenery.version());
        const int before = stats.drawCalls;
        const auto planes = shadowMap.planes();
        // Static scenery is drawn into the map again only when outdated, while moving meshes are
        // drawn every time. The depth program is begun separately for each, as the first step may
        // be skipped.
        if (shadowMap.sceneryOutdated()) {
            shadowMap.beginScenery();
            stats.shadowSceneryDrawn = true;
            shading.beginDepth(shadowMap.viewProjection());
            scenery.drawDepth(planes, stats);
        }
        shadowMap.beginMoving();
        shading.beginDepth(shadowMap.viewProjection());
        meshes.drawDepth(planes, stats);
        shadowMap.endDrawing();
        stats.shadowDrawCalls = stats.drawCalls - before;
        shadow.taps = shadowTaps(quality);
        shadow.texel = 1.0f / static_cast<float>(size);
        shadow.lookup = shadowMap.lookup();
        shadow.centre = {focus.x, focus.z};
        // Faded out inside the square the map covers, however its steps fall.
        shadow.fadeStart = radius * 0.7f;
        // With a shadowDistance of 40 the fade runs from 28 to 38 metres around the focus.
        shadow.fadeEnd = radius * 0.95f;
        shadow.texture = shadowMap.texture();
    }

    void drawFrame(Scene& scene) {
        if (!initialised) {
            initialise();
        }
        stats = Stats{};
        const int width = std::max(1, scene.runtime().screen().width());
        const int height = std::max(1, scene.runtime().screen().height());
        view = View{0, width, height};
        const RenderWorld* world = RenderWorld::find(scene);
        std::vector<Camera*> offscreen;
        std::vector<Camera*> onscreen;
        if (world != nullptr) {
            // Both steps take the texture arrays before the upload, and the upload comes before
            // any drawing, the shadow map included.
            scenery.update(*world, textures);
            meshes.collect(*world, textures);
            textures.upload();
            sun = world->lights().empty() ? nullptr : world->lights().front();
            for (Camera* c : world->cameras()) {
                (c->targetTexture() != nullptr ? offscreen : onscreen).push_back(c);
            }
        }
        auto byDepth = [](const Camera* a, const Camera* b) {
            return a->depth() < b->depth();
        };
        // Stable, so cameras of equal depth keep the order they were switched on in, and the first
        // on-screen one, which places the shadows, does not change from frame to frame.
        std::stable_sort(offscreen.begin(), offscreen.end(), byDepth);
        std::stable_sort(onscreen.begin(), onscreen.end(), byDepth);
        drawShadowMap(scene, onscreen.empty() ? nullptr : onscreen.front());
        // The counter starts at 0, so the first frame draws all of these; an interval of 3 then
        // draws on frames 3, 6 and so on, the texture keeping its picture in between. The interval
        // must be at least 1, as it is a divisor.
        for (Camera* c : offscreen) {
            // A picture that may lag a frame (the map) is redrawn only every few frames.
            if (frames % static_cast<std::uint64_t>(c->refreshInterval()) == 0) {
                drawCamera(*c, scene, *world, false);
            }
        }
        if (onscreen.empty()) {
            // Nothing looks at the scene: show the clear colour rather than stale pixels.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
            const RenderSettings* settings = RenderSettings::find(scene);
            const Color c = settings != nullptr ? settings->clearColor : RenderSettings{}.clearColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        if (!onscreen.empty()) {
            beginView(scene.runtime().graphics(), width, height);
        }
        for (Camera* c : onscreen) {
            drawCamera(*c, scene, *world, shadow.texture != 0);
        }
        if (view.framebuffer != 0) {
            scaledView.present(width, height);
            ++stats.drawCalls;
        }
        meshes.endFrame();
        sun = nullptr;

        drawPasses(scene, width, height);
        if (++frames % 300 == 0) {
            // GPU copies of meshes and textures nobody holds any more.
            meshes.purgeUnused();
            targets.purgeUnused();
        }
    }

    // A fixed scale wins over the measured one; automatic scale without adaptiveScale means full
    // size.
    float scaleFor(const GraphicsQuality& graphics) const {
        if (graphics.renderScale != GraphicsQuality::kAutoScale) {
            return graphics.renderScale;
        }
        return graphics.adaptiveScale ? autoScale.scale() : 1.0f;
    }

    // Where the on-screen cameras draw this frame.
    void beginView(const GraphicsQuality& graphics, int width, int height) {
        // Rounded per side and kept to at least 1 pixel: 1366x768 at 0.7 gives 956x538, reported
        // as 538/768, about 0.7005. A scale of 1 or more makes neither side smaller, so the
        // cameras draw straight to the window.
        const float scale = scaleFor(graphics);
        const int scaledWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
        const int scaledHeight =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
        if (scaledWidth < width || scaledHeight < height) {
            scaledView.bind(scaledWidth, scaledHeight);
            view = View{scaledView.framebuffer(), scaledWidth, scaledHeight};
        }
        stats.renderScale = static_cast<float>(view.height) / static_cast<float>(height);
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
        glActiveTexture(GL_TEXTURE0);
        // Loops over a copy, so a pass may add or remove passes while drawing without upsetting
        // the loop; the change shows from the next frame.
        for (RenderPass* pass : std::vector<RenderPass*>(passes)) {
            pass->draw(scene, width, height);
        }
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
Renderer::~Renderer() = default;

void Renderer::addPass(RenderPass& pass) {
    impl_->passes.push_back(&pass);
}

void Renderer::removePass(RenderPass& pass) {
    // Removes every entry for the pass, so one added twice is gone after one call; an unknown pass
    // changes nothing.
    std::erase(impl_->passes, &pass);
}

void Renderer::drawFrame(Scene& scene) {
    impl_->drawFrame(scene);
}

void Renderer::noteFrameTime(double seconds) {
    impl_->autoScale.addFrame(seconds);
}

const Renderer::Stats& Renderer::lastFrameStats() const {
    return impl_->stats;
}

} // namespace turf
