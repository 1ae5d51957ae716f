#pragma once
// Internal: turns the overlapping pairs found after a step into onTriggerEnter/Exit calls,
// for 3D and 2D colliders alike. A pair is two collider creation indices, lower first.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace turf::detail {

using TriggerPair = std::pair<std::uint64_t, std::uint64_t>;
using TriggerPairs = std::set<TriggerPair>;

inline TriggerPair makePair(std::uint64_t a, std::uint64_t b) {
    return a < b ? TriggerPair{a, b} : TriggerPair{b, a};
}

// A collider leaving the world drops out of its pairs without an exit.
inline void dropPairs(TriggerPairs& pairs, std::uint64_t order) {
    std::erase_if(pairs, [order](const TriggerPair& p) { return p.first == order || p.second == order; });
}

// Reports one side of a pair to every created component of the receiver's object, for
// as long as both colliders stay in the world: a handler may switch either off.
template <class C, class Call> void notify(const Ref<C>& receiver, const Ref<C>& other, const Call& call) {
    auto live = [&] {
        return receiver && other && receiver->isInWorld() && other->isInWorld() &&
               !receiver->gameObject().isDestroyed() && !other->gameObject().isDestroyed();
    };
    if (!live()) {
        return;
    }
    std::vector<Ref<Component>> components;
    for (const auto& c : receiver->gameObject().components()) {
        components.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : components) {
        if (!live()) {
            return;
        }
        if (Component* c = ref.get(); c != nullptr && c->isCreated()) {
            call(*c, *other);
        }
    }
}

// Exits, then entries; the trigger's side of each pair hears first.
template <class C, class Lookup, class Enter, class Exit>
void report(const TriggerPairs& before, const TriggerPairs& now, const Lookup& lookup, const Enter& enter,
            const Exit& exit) {
    std::vector<TriggerPair> ended, started;
    std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(ended));
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(started));
    auto deliver = [&](const std::vector<TriggerPair>& pairs, const auto& call) {
        for (const TriggerPair& p : pairs) {
            C* a = lookup(p.first);
            C* b = lookup(p.second);
            if (a == nullptr || b == nullptr) {
                continue;
            }
            if (!a->isTrigger() && b->isTrigger()) {
                std::swap(a, b);
            }
            const Ref<C> first(a), second(b);
            notify(first, second, call);
            notify(second, first, call);
        }
    };
    deliver(ended, exit);
    deliver(started, enter);
}

} // namespace turf::detail
