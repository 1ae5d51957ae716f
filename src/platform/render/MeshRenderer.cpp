#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderWorld.h"

namespace turf {

namespace {
// The scene's world while the renderer is live (in the scene it is in now: objects
// moved in from another scene keep their components live).
RenderWorld* worldOf(const MeshRenderer& r, bool live) {
    return live ? RenderWorld::find(r.scene()) : nullptr;
}
} // namespace

void MeshRenderer::setTint(const Color& c) {
    tint_ = c;
    if (RenderWorld* world = worldOf(*this, live_); world != nullptr && static_) {
        world->staticChanged();
    }
}

void MeshRenderer::setStatic(bool v) {
    if (v == static_) {
        return;
    }
    RenderWorld* world = worldOf(*this, live_);
    if (world != nullptr) {
        world->remove(*this);
    }
    static_ = v;
    if (world != nullptr) {
        world->add(*this);
    }
}

void MeshRenderer::onEnable() {
    live_ = true;
    if (RenderWorld* world = worldOf(*this, live_)) {
        world->add(*this);
    }
}

void MeshRenderer::onDisable() {
    if (RenderWorld* world = worldOf(*this, live_)) {
        world->remove(*this);
    }
    live_ = false;
}

namespace {

// Most renderers get a material file or a colour from scene data straight away, so a
// fresh one per renderer would mostly be thrown away; they share this one until
// material() gives them their own copy.
const std::shared_ptr<Material>& defaultMaterial() {
    static const auto white = std::make_shared<Material>();
    return white;
}

} // namespace

MeshRenderer::MeshRenderer() : material_(defaultMaterial()) {}

Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (material == nullptr) {
        material = defaultMaterial();
    }
    material_ = std::move(material);
    ownMaterial_ = false;
}

void MeshRenderer::applySceneMaterial(const std::shared_ptr<const SharedMaterial>& file) {
    setSharedMaterial(file != nullptr ? file->material : nullptr);
    reapplySceneOverrides();
}

void MeshRenderer::applySceneColor(const Color& c) {
    sceneColor_ = c;
    reapplySceneOverrides();
}

void MeshRenderer::applySceneTransparent(bool v) {
    sceneTransparent_ = v;
    reapplySceneOverrides();
}

void MeshRenderer::applySceneUnlit(bool v) {
    sceneUnlit_ = v;
    reapplySceneOverrides();
}

void MeshRenderer::reapplySceneOverrides() {
    if (!sceneColor_ && !sceneTransparent_ && !sceneUnlit_) {
        return;
    }
    Material& own = material();
    if (sceneColor_) {
        own.setColor(*sceneColor_);
    }
    if (sceneTransparent_) {
        own.setTransparent(*sceneTransparent_);
    }
    if (sceneUnlit_) {
        own.setUnlit(*sceneUnlit_);
    }
}

} // namespace turf
