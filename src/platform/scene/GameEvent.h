#pragma once
// A multicast game event: listeners run synchronously, in the order they were added,
// inside raise(). Raising with no listeners does nothing.
//
// Adding or removing listeners while the event is being raised is safe: a listener
// removed during a raise is not called later in that raise; one added during a raise
// is first called by the next raise. A listener bound to a component is skipped (and
// dropped) once that component is destroyed, so a class-level event never calls into
// an unloaded scene even if someone forgot to unsubscribe.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/Handle.h"

namespace turf {

class Component;
namespace detail {
template <class T> HandleId handleOf(const T* target);
}

template <class... Args> class GameEvent {
public:
    using Fn = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    ListenerId add(Fn fn) { return push(std::move(fn), nullptr, {}, HandleId{}); }

    // Binds a member function; remove() with the same owner and method undoes it.
    template <class C, class M> ListenerId add(C* owner, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        HandleId alive{};
        if constexpr (std::is_base_of_v<Component, C>) {
            alive = detail::handleOf(owner);
        }
        return push([owner, method](Args... args) { (owner->*method)(args...); }, owner, keyOf(method),
                    alive);
    }

    bool remove(ListenerId id) {
        return eraseWhere([id](const Listener& l) { return l.id == id; });
    }

    // Removes the most recently added listener with this owner and method.
    template <class C, class M> bool remove(C* owner, M method) {
        const Key key = keyOf(method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->owner == owner && (*it)->key == key) {
                (*it)->removed = true;
                listeners_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    // Removes every listener bound to this owner.
    void removeAll(const void* owner) {
        eraseWhere([owner](const Listener& l) { return l.owner == owner; });
    }

    void raise(Args... args) {
        if (listeners_.empty()) {
            return;
        }
        const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
        bool pruned = false;
        for (const auto& l : snapshot) {
            if (l->removed) {
                continue;
            }
            if (l->alive.index != 0 && HandleTable::instance().resolve(l->alive) == nullptr) {
                l->removed = true;
                pruned = true;
                continue;
            }
            l->fn(args...);
        }
        if (pruned) {
            eraseWhere([](const Listener& l) { return l.removed; });
        }
    }

    bool hasListeners() const { return !listeners_.empty(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void clear() {
        for (auto& l : listeners_) {
            l->removed = true;
        }
        listeners_.clear();
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        ListenerId id = 0;
        Fn fn;
        const void* owner = nullptr;
        Key key{};
        HandleId alive{};
        bool removed = false;
    };

    template <class M> static Key keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    ListenerId push(Fn fn, const void* owner, Key key, HandleId alive) {
        auto l = std::make_shared<Listener>();
        l->id = ++nextId_;
        l->fn = std::move(fn);
        l->owner = owner;
        l->key = key;
        l->alive = alive;
        listeners_.push_back(std::move(l));
        return nextId_;
    }

    template <class Pred> bool eraseWhere(Pred pred) {
        bool any = false;
        for (auto& l : listeners_) {
            if (pred(*l)) {
                l->removed = true;
                any = true;
            }
        }
        std::erase_if(listeners_, [](const auto& l) { return l->removed; });
        return any;
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId nextId_ = 0;
};

} // namespace turf
