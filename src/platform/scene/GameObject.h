#pragma once
// A game object: a name, a tag, a physics layer (0–31), an active flag, a transform
// and its components. Game objects are created and owned by their scene.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace turf {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer); // 0–31; out-of-range values are clamped
    std::uint32_t layerBit() const { return 1u << layer_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and under active parents. Kept up to date as objects are switched
    // and moved, so reading it costs the same at any depth.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switches the object on or off; components below it get onEnable/onDisable.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    HandleId handle() const { return handle_; }
    bool isDestroyed() const { return destroyPending_; }
    // Marks the object (a root) to move into every scene loaded after this one.
    void setSurvivesSceneLoad(bool survives) { survivesLoad_ = survives; }
    bool survivesSceneLoad() const { return survivesLoad_; }

    template <class T, class... A> T& addComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        owned->moments_ = detail::callMomentsOf<T>();
        owned->runOrder_ = detail::runOrderOf<T>();
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T> T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Depth-first: this object, then its children in order.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject().template getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
            if (T* c = t->gameObject().template getComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (Transform* child : transform_->children()) {
            child->gameObject().collectInChildren(out, includeInactive);
        }
    }
    // After this object was switched or moved: brings activeInHierarchy up to date here
    // and below, then calls onEnable/onDisable where a component's live state changed.
    void hierarchyChanged();
    // Calls onEnable/onDisable on this object's components whose live state changed.
    void refreshLiveState();
    void refreshLiveState(Component& component);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool released_ = false; // its scene is letting go of it now
    bool survivesLoad_ = false;
    HandleId handle_{};
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace turf
