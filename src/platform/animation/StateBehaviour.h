#pragma once

#include "platform/animation/AnimatorStateInfo.h"

namespace turf {

class Animator;

// Code attached to a state of a controller file ("behaviours": [{"type": ...}]). Every
// Animator gets its own instance per state, so a behaviour may keep state between calls.
// Entering happens when a state starts playing (at the start of a cross-fade into it),
// leaving when it stops (at the end of a cross-fade out of it, or at once on a switch).
// The calls come from the Animator's own step or cross-fade, never from inside another
// behaviour's call, so a behaviour may cross-fade its Animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    virtual void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
};

} // namespace turf
