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

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    hierarchyChanged();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.handle_ = HandleTable::instance().allocate(&c);
    components_.push_back(std::move(component));
    scene_->componentAttached(c);
}

void GameObject::hierarchyChanged() {
    // First every cached state below, so that the handlers called next read the new
    // hierarchy; then the handlers, parents before children. No recursion: a hierarchy
    // may be thousands deep.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const Transform* parent = o->transform_->parent();
        const bool active = o->activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
        if (active == o->activeInHierarchy_) {
            continue; // nothing below it changes either
        }
        o->activeInHierarchy_ = active;
        changed.push_back(o);
        const auto& children = o->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    for (GameObject* o : changed) {
        o->refreshLiveState();
    }
}

void GameObject::refreshLiveState() {
    // Copy: a handler may add components.
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (const auto& c : components_) {
        list.push_back(c.get());
    }
    for (Component* c : list) {
        refreshLiveState(*c);
    }
}

void GameObject::refreshLiveState(Component& c) {
    const bool shouldBeLive = c.created_ && c.enabled_ && activeInHierarchy_ && !destroyPending_;
    if (shouldBeLive != c.live_) {
        scene_->setLive(c, shouldBeLive);
    }
}

} // namespace turf
