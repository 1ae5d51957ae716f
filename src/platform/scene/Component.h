#pragma once
// Components live on game objects and are owned by them (and so by the scene).
// The engine calls a component at fixed moments; override the ones you need:
//   onCreate         once, when the component is created (its injected references are set)
//   onStart          once, before its first frame (only once it is active and enabled)
//   onUpdate         every frame while active and enabled
//   onFixedUpdate    every physics step while active and enabled
//   onLateUpdate     every frame after the deferred work (camera rigs)
//   onTriggerEnter/Exit(2D)  another collider entered or left a trigger on this object
//   onApplicationPause(bool), onApplicationQuit
//   onEnable/onDisable when it starts or stops being active and enabled
//   onDestroy        when it is destroyed (also when its scene unloads)

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/Random.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Ref.h"

namespace turf {

class GameObject;
class Transform;
class Scene;
class Runtime;
class Time;
class Random;
class StoreView;
class Collider;
class Collider2D;

// The per-frame call moments a component type overrides; the scene keeps one list of
// running components per moment, so a type that overrides none costs nothing per frame.
enum CallMoment : std::uint8_t {
    kOnUpdate = 1u << 0,
    kOnFixedUpdate = 1u << 1,
    kOnLateUpdate = 1u << 2,
    // Not per frame: onApplicationPause or onApplicationQuit. A broadcast then visits only
    // the few types that listen instead of copying a list of every component.
    kOnApplicationEvents = 1u << 3,
};

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Runtime& runtime() const;
    Time& time() const;
    Random& random() const;
    StoreView& store() const;
    HandleId handle() const { return handle_; }

    // The on/off switch. A switched-off component gets no frame or physics steps.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isCreated() const { return created_; }
    bool isStarted() const { return started_; }
    // Started, active and enabled: what gets frame and physics steps.
    bool isRunning() const { return running_; }
    std::uint8_t callMoments() const { return moments_; }
    // Creation order within the scene (later is larger); what the frame's passes follow.
    std::uint64_t creationOrder() const { return order_; }

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;

    // Deferred work owned by this component; it ends when the component is destroyed.
    // Runs `action` after `seconds` of game time.
    void after(float seconds, std::function<void()> action);
    // Runs `action` once the condition holds, checked every frame.
    void waitUntil(std::function<bool()> condition, std::function<void()> action);
    // A named call after `delay` seconds (once) or, with `repeatRate` > 0, again every
    // `repeatRate` seconds. Keeps running while the component is switched off.
    void invoke(const std::string& name, float delay, std::function<void()> action);
    void invokeRepeating(const std::string& name, float delay, float repeatRate,
                         std::function<void()> action);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    HandleId handle_{};
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;          // onEnable has run and onDisable has not
    bool running_ = false;       // in its scene's lists of running components
    bool awaitingStart_ = false; // in its scene's list of components to start
    std::uint8_t moments_ = 0;   // CallMoment bits, set by GameObject::addComponent
    std::int8_t runOrder_ = 0;   // the type's kRunOrder, set by GameObject::addComponent
    std::uint64_t order_ = 0;    // creation order within its scene

    // Where it stands in the lists of running components: by run order, then creation.
    std::uint64_t runKey() const { return (static_cast<std::uint64_t>(runOrder_ + 128) << 56) | order_; }
};

// Marker base for the game's behaviour components.
class Behaviour : public Component {};

namespace detail {
// The first component of `object` (or, depth-first, of its children) that `match` accepts.
Component* findComponent(const GameObject& object, bool inChildren, bool includeInactive,
                         const std::function<bool(const Component*)>& match);
HandleId handleOfComponent(const Component* c);

// Which of the per-frame moments `T` overrides: naming an inherited member through `T`
// gives a pointer to Component's member, an override one to T's (or a base's) own.
// A type runs its frame, physics and late steps before (or after) the others when it
// declares `static constexpr int kRunOrder` below (or above) 0, within -128..127; types
// of one run order run in creation order. For components whose result others read in
// the same frame, such as a touch area's drag, wherever each sits in the scene file.
template <class T> constexpr std::int8_t runOrderOf() {
    if constexpr (requires { T::kRunOrder; }) {
        static_assert(T::kRunOrder >= -128 && T::kRunOrder <= 127, "kRunOrder is -128..127");
        return static_cast<std::int8_t>(T::kRunOrder);
    } else {
        return 0;
    }
}

template <class T> constexpr std::uint8_t callMomentsOf() {
    std::uint8_t moments = 0;
    if constexpr (!std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>) {
        moments |= kOnUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), void (Component::*)()>) {
        moments |= kOnFixedUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), void (Component::*)()>) {
        moments |= kOnLateUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::onApplicationPause), void (Component::*)(bool)> ||
                  !std::is_same_v<decltype(&T::onApplicationQuit), void (Component::*)()>) {
        moments |= kOnApplicationEvents;
    }
    return moments;
}
HandleId handleOfObject(const GameObject* o);

template <class T> HandleId handleOf(const T* target) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) {
        return handleOfObject(target);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return handleOfComponent(target);
    } else {
        return handleOfComponent(dynamic_cast<const Component*>(target));
    }
}
} // namespace detail

template <class T> T* Component::getComponent() const {
    return dynamic_cast<T*>(detail::findComponent(
        *object_, false, true, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return dynamic_cast<T*>(detail::findComponent(*object_, true, includeInactive, [](const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }));
}

} // namespace turf
