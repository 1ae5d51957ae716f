#pragma once

#include <cstddef>
#include <functional>

#include "platform/scene/Handle.h"

namespace turf {

class Component;
class GameObject;

namespace detail {
// Defined in Component.h: the handle of the component or object behind a pointer.
template <class T> HandleId handleOf(const T* target);
} // namespace detail

// A checked, non-owning reference to a component (or interface of a component) or a
// game object. It reads as empty once its target has been destroyed. The scene owns
// the target; a Ref never keeps it alive.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { // NOLINT(google-explicit-constructor): a Ref is a safer pointer
        if (target != nullptr) {
            id_ = detail::handleOf(target);
            ptr_ = target;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return HandleTable::instance().resolve(id_) != nullptr ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    // True for a reference that was set to something that no longer exists.
    bool isDangling() const { return id_.index != 0 && get() == nullptr; }
    void reset() { *this = Ref(); }

private:
    HandleId id_{};
    T* ptr_ = nullptr;
};

} // namespace turf
