/*
 * Locks the weak pointer for the length of each call, so the animation cannot vanish midway.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Animation.h"

namespace turf {

void TweenHandle::kill() {
    if (const auto a = animation()) {
        a->kill();
    }
}

bool TweenHandle::isActive() const {
    const auto a = animation();
    return a != nullptr && a->isActive();
}

} // namespace turf
