/*
 * Plays the first state at once, then lets a repeating call to Next fade through the rest, with
 * _current remembering the position.
 */
#include "game/testscenes/SandboxAnimatorCycle.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace turf {

void SandboxAnimatorCycle::onStart() {
    if (!animator) {
        animator = getComponent<Animator>();
    }
    // Stopping on an empty list also keeps Next from taking a remainder by zero.
    if (!animator || states.empty()) {
        log::warning(gameObject().name() + ": SandboxAnimatorCycle has no animator or no states");
        return;
    }
    // The first state is the controller's default one; start from it without a fade.
    animator->play(Animator::stringToHash(states.front()));
    invokeRepeating("Next", interval, interval, [this] { Next(); });
}

void SandboxAnimatorCycle::Next() {
    Animator* a = animator.get();
    // Once the animator is gone, the repeating call cancels itself.
    if (a == nullptr) {
        cancelInvoke("Next");
        return;
    }
    // With four states, index 3 is followed by (3 + 1) % 4 = 0, the first again.
    _current = (_current + 1) % static_cast<int>(states.size());
    const std::string& state = states[static_cast<std::size_t>(_current)];
    a->crossFade(Animator::stringToHash(state), fade);
    log::info(gameObject().name() + " fades to " + state);
}

void SandboxAnimatorCycle::logEvent(const char* name) const {
    log::info(gameObject().name() + " animation event " + name);
}

} // namespace turf
