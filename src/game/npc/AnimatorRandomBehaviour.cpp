/*
 * Varies animation by drawing an entry from statesNames on entering a state and cross-fading to it
 * on the same layer.
 */
#include "game/npc/AnimatorRandomBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/scene/Component.h"

namespace turf {

void AnimatorRandomBehaviour::onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    // Nothing arms the guard; it is kept as the data files know it.
    if (isCrossFading || statesNames.empty()) {
        return;
    }
    // Needs the empty-list check above, as there is no valid index into an empty list. A state
    // listed twice has two indexes that pick it.
    const int pick = statesNames[static_cast<std::size_t>(
        animator.random().range(0, static_cast<int>(statesNames.size())))];
    // Entries are compared as short name hashes; drawing the current state lets it play on without
    // a fade.
    if (pick != state.shortNameHash) {
        animator.crossFade(pick, crossfadeTime, layer);
        isCrossFadingFromThis = state.fullPathHash;
    }
}

void AnimatorRandomBehaviour::onStateExit(Animator&, const AnimatorStateInfo& state, int) {
    if (isCrossFadingFromThis == state.shortNameHash) {
        isCrossFading = false;
        isCrossFadingFromThis = -1;
    }
}

} // namespace turf
