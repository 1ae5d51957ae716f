/*
 * Passes the chained settings of a tween to its TweenState, locked anew for each call, so settings
 * on a tween that no longer exists are dropped silently.
 */
#include "platform/tween/Tween.h"

#include "platform/base/Log.h"
#include "platform/tween/TweenState.h"

namespace turf {

Tween::Tween(const std::shared_ptr<detail::TweenState>& state) : TweenHandle(state) {}

std::shared_ptr<detail::TweenState> Tween::state() const {
    return std::static_pointer_cast<detail::TweenState>(animation());
}

Tween& Tween::from(float start) {
    return from(Vec3(start));
}

Tween& Tween::from(const Vec3& start) {
    // setFrom calls the target's setter at once, so a tween that is over must not reach it.
    if (const auto s = state(); s != nullptr && s->isRunning()) {
        s->setFrom(start);
    }
    return *this;
}

Tween& Tween::ease(Ease ease) {
    if (const auto s = state()) {
        s->setEase(ease);
    }
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (const auto s = state()) {
        // The sequence stored this tween's length when it was appended. With a 2 second tween the
        // next item starts at 2; a second loop would need 4 and overlap it. The same holds for
        // delay below.
        if (s->isNested()) {
            log::warning("tween: loops set on a tween that is already in a sequence; ignored");
        } else {
            s->setLoops(count, type);
        }
    }
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (const auto s = state()) {
        if (s->isNested()) {
            log::warning("tween: delay set on a tween that is already in a sequence; ignored");
        } else {
            s->setDelay(seconds);
        }
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (const auto s = state(); s != nullptr && callback) {
        s->addOnComplete(std::move(callback));
    }
    return *this;
}

void Tween::link(HandleId id) {
    if (id.index == 0) {
        log::warning("tween: bindTo with something that is not a live component or game object; ignored");
        return;
    }
    if (const auto s = state()) {
        s->link(id);
    }
}

} // namespace turf
