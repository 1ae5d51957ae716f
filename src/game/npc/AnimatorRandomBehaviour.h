#pragma once

#include <vector>

#include "platform/animation/StateBehaviour.h"

namespace turf {

// Attached to states of a controller: entering such a state cross-fades to a state
// picked at random from statesNames (unless the pick is the state itself).
class AnimatorRandomBehaviour : public StateBehaviour {
public:
    float crossfadeTime = 0.1f; // fraction of the current state's length
    std::vector<int> statesNames;
    bool isCrossFading = false;
    int isCrossFadingFromThis = -1;

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

} // namespace turf
