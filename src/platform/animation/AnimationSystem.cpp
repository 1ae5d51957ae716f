#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"

namespace turf {

void AnimationSystem::add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimationSystem::update(float deltaTime) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    const std::vector<Ref<Animator>> running = animators_;
    for (const Ref<Animator>& ref : running) {
        if (Animator* a = ref.get(); a != nullptr && a->isActiveAndEnabled()) {
            a->advance(deltaTime);
        }
    }
}

std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(std::count_if(
        animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return static_cast<bool>(a); }));
}

} // namespace turf
