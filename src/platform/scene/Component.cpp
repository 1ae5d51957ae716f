/*
 * Connects a component to its object, scene and runtime, and searches the object tree for
 * components. The accessors go from the owning object to its scene and on to the runtime, so they
 * need object_, which is still null after construction. Delayed and repeating calls are passed to
 * the scene with this component as their owner.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace turf {

namespace detail {
Component* findComponent(const GameObject& object, bool inChildren, bool includeInactive,
                         const std::function<bool(const Component*)>& match) {
    // Only a search through children skips inactive objects, and it drops the whole subtree with
    // them. A search of one object ignores the active state.
    if (inChildren && !includeInactive && !object.activeInHierarchy()) {
        return nullptr;
    }
    for (const auto& c : object.components()) {
        if (match(c.get())) {
            return c.get();
        }
    }
    if (inChildren) {
        for (Transform* child : object.transform().children()) {
            // A child's entire subtree is searched before its next sibling, so a grandchild under
            // the first child wins over a match on the second child.
            if (Component* found = findComponent(child->gameObject(), true, includeInactive, match)) {
                return found;
            }
        }
    }
    return nullptr;
}

HandleId handleOfComponent(const Component* c) {
    return c != nullptr ? c->handle() : HandleId{};
}
HandleId handleOfObject(const GameObject* o) {
    return o != nullptr ? o->handle() : HandleId{};
}
} // namespace detail

Component::Component() = default;

Component::~Component() {
    HandleTable::instance().release(handle_);
}

Transform& Component::transform() const {
    return object_->transform();
}
Scene& Component::scene() const {
    return object_->scene();
}
Runtime& Component::runtime() const {
    return scene().runtime();
}
Time& Component::time() const {
    return runtime().time();
}
Random& Component::random() const {
    return runtime().random();
}
StoreView& Component::store() const {
    return runtime().store();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an owning object only the flag changes; with one, the object brings the component's
    // live state in line with it.
    if (object_ != nullptr) {
        object_->refreshLiveState(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ != nullptr && object_->activeInHierarchy();
}

void Component::after(float seconds, std::function<void()> action) {
    // The same scheduling call as invoke, with an empty name and a repeat rate of 0, so it runs
    // once.
    scene().schedule(*this, {}, seconds, 0, std::move(action));
}

void Component::waitUntil(std::function<bool()> condition, std::function<void()> action) {
    scene().scheduleWhen(*this, std::move(condition), std::move(action));
}

void Component::invoke(const std::string& name, float delay, std::function<void()> action) {
    scene().schedule(*this, name, delay, 0, std::move(action));
}

void Component::invokeRepeating(const std::string& name, float delay, float repeatRate,
                                std::function<void()> action) {
    scene().schedule(*this, name, delay, repeatRate, std::move(action));
}

void Component::cancelInvoke(const std::string& name) {
    // The name goes by pointer, so the null passed by the overload below stays distinct from the
    // empty name that after uses.
    scene().cancelScheduled(*this, &name);
}
void Component::cancelInvoke() {
    scene().cancelScheduled(*this, nullptr);
}
bool Component::isInvoking(const std::string& name) const {
    return scene().isScheduled(*this, name);
}

} // namespace turf
