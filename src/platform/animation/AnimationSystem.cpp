/*
 * Keeps two lists for a scene: weak references to the Animators that joined, used for counting,
 * and the running ones, which update steps. Both setRunning and update rely on the creation order
 * as the key.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace turf {

void AnimationSystem::add(Animator& animator) {
    // Dead references are swept only when the next append would reallocate, so most joins cost
    // nothing extra.
    if (animators_.size() == animators_.capacity()) {
        std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; }); // now and then
    }
    animators_.emplace_back(&animator);
    newest_ = std::max(newest_, animator.creationOrder());
}

void AnimationSystem::setRunning(Animator& animator, bool running) {
    if (running) {
        running_.add(animator, animator.creationOrder());
    } else {
        running_.remove(animator.creationOrder());
    }
}

void AnimationSystem::update(float deltaTime) {
    const std::uint64_t joined = newest_; // one created by an animation event waits
    // The cast below holds because setRunning adds nothing but Animators.
    running_.forEach([deltaTime, joined](Component& c) {
        if (c.creationOrder() <= joined) {
            static_cast<Animator&>(c).advance(deltaTime);
        }
    });
}

std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(std::count_if(
        animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return static_cast<bool>(a); }));
}

} // namespace turf
