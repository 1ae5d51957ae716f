#include "platform/render/MeshRenderer.h"

namespace turf {

MeshRenderer::MeshRenderer() : material_(std::make_shared<Material>()) {}

Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (material == nullptr) {
        material_ = std::make_shared<Material>();
        ownMaterial_ = true;
        return;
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
