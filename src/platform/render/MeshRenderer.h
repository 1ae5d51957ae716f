#pragma once
// Draws a mesh at its object's transform with a material.
//
// Every renderer starts with a plain white material shared by all. Renderers may share one
// (setSharedMaterial, or a "material" file in scene data); material() then gives the
// renderer a private copy on first access, so changing it (a hit flash every frame)
// leaves the others alone. sharedMaterial() is what is drawn, shared or not.
//
// The tint multiplies the material's colour for this renderer alone, so renderers
// sharing a brick material can still differ in shade without copies.
//
// A static renderer is part of the scenery: the renderer merges it with the other static
// renderers of its texture size when it first draws the scene, and keeps drawing it as
// it was then (its place, mesh, material and tint). Switching one on or off, or a new
// tint, merges again; moving it or changing its material shows nothing.

#include <memory>
#include <optional>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace turf {

class MeshRenderer final : public Component {
public:
    MeshRenderer();

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // The renderer's own material; copies a shared one on first access.
    Material& material();
    // The material drawn with, possibly shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // A null material falls back to the shared white one.
    void setSharedMaterial(std::shared_ptr<Material> material);
    bool hasOwnMaterial() const { return ownMaterial_; }

    const Color& tint() const { return tint_; }
    void setTint(const Color& c);
    bool isStatic() const { return static_; }
    void setStatic(bool v);

    void onEnable() override;
    void onDisable() override;

    // Scene data. The "material" file and the "color"/"transparent"/"unlit" overrides may
    // come in any order; the overrides always end up on the renderer's own material.
    void applySceneMaterial(const std::shared_ptr<const SharedMaterial>& file);
    void applySceneColor(const Color& c);
    void applySceneTransparent(bool v);
    void applySceneUnlit(bool v);

private:
    void reapplySceneOverrides();

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    std::optional<Color> sceneColor_;
    std::optional<bool> sceneTransparent_;
    std::optional<bool> sceneUnlit_;
    Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
    bool static_ = false;
    bool live_ = false; // between onEnable and onDisable
};

} // namespace turf
