/*
 * Keeps the registered 2D colliders by creation index and tests their shapes against each other on
 * every dispatch. The pairs found replace the previous set, and the difference between the two
 * becomes exit and enter calls.
 */
#include "platform/physics/detail/TriggerDispatch2D.h"

#include <utility>
#include <vector>

#include "platform/physics/detail/Overlap2D.h"

namespace turf::detail {

void TriggerDispatch2D::add(Collider2D& collider) {
    colliders_[collider.creationIndex()] = &collider;
}

void TriggerDispatch2D::remove(const Collider2D& collider) {
    // Erases only when the stored pointer is this very collider, so removing one that was never
    // added changes nothing.
    auto it = colliders_.find(collider.creationIndex());
    if (it != colliders_.end() && it->second == &collider) {
        colliders_.erase(it);
        dropPairs(pairs_, collider.creationIndex());
    }
}

void TriggerDispatch2D::dispatch() {
    std::vector<std::pair<Collider2D*, ColliderShape2D>> live;
    for (auto& [order, c] : colliders_) {
        if (!c->gameObject().isDestroyed()) {
            live.emplace_back(c, c->worldShape());
        }
    }
    TriggerPairs now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const auto& [a, sa] = live[i];
            const auto& [b, sb] = live[j];
            if ((a->isTrigger() || b->isTrigger()) && &a->gameObject() != &b->gameObject() &&
                overlaps(sa, sb)) {
                now.insert(makePair(a->creationIndex(), b->creationIndex()));
            }
        }
    }
    // The new set is stored before handlers run: one that removes a collider edits `pairs_`, while
    // report works from the local sets and skips the pair once lookup returns null.
    const TriggerPairs before = std::exchange(pairs_, now);
    report<Collider2D>(
        before, now,
        [this](std::uint64_t order) {
            auto it = colliders_.find(order);
            return it != colliders_.end() ? it->second : nullptr;
        },
        [](Component& c, Collider2D& other) { c.onTriggerEnter2D(other); },
        [](Component& c, Collider2D& other) { c.onTriggerExit2D(other); });
}

} // namespace turf::detail
