#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace turf {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    handle_ = HandleTable::instance().allocate(this);
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    attach(std::move(t));
}

GameObject::~GameObject() {
    // Components go first (last added first), the transform last.
    while (!components_.empty()) {
        components_.pop_back();
    }
    HandleTable::instance().release(handle_);
}

void GameObject::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshLiveState();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.handle_ = HandleTable::instance().allocate(&c);
    components_.push_back(std::move(component));
    scene_->componentAttached(c);
}

void GameObject::refreshLiveState() {
    const bool objectLive = activeInHierarchy() && !destroyPending_;
    // Copy: a handler may add components.
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (const auto& c : components_) {
        list.push_back(c.get());
    }
    for (Component* c : list) {
        const bool shouldBeLive = c->created_ && c->enabled_ && objectLive;
        if (shouldBeLive && !c->live_) {
            c->live_ = true;
            c->onEnable();
        } else if (!shouldBeLive && c->live_) {
            c->live_ = false;
            c->onDisable();
        }
    }
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        child->gameObject().refreshLiveState();
    }
}

} // namespace turf
