/*
 * Passes the chained calls on a sequence to its SequenceState, which the handle holds only weakly:
 * each call locks it first and does nothing once it is gone. Items go through openState, which
 * refuses them after the sequence has started, while loops, completion callbacks and links are
 * still accepted then.
 */
#include "platform/tween/Sequence.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/tween/SequenceState.h"

namespace turf {

Sequence::Sequence(const std::shared_ptr<detail::SequenceState>& state) : TweenHandle(state) {}

std::shared_ptr<detail::SequenceState> Sequence::state() const {
    // The downcast holds because a non-empty Sequence can only be built from a SequenceState.
    return std::static_pointer_cast<detail::SequenceState>(animation());
}

// Null means either gone or already started; only the second case logs a warning.
std::shared_ptr<detail::SequenceState> Sequence::openState(const char* what) const {
    auto s = state();
    if (s != nullptr && s->hasStarted()) {
        log::warning(std::string("tween: ") + what + " on a sequence that has already started; ignored");
        return nullptr;
    }
    return s;
}

Sequence& Sequence::append(const Tween& tween) {
    if (const auto s = openState("append")) {
        const auto t = tween.state();
        // An empty tween handle gives a null state, which append refuses, so the loops check below
        // never dereferences null.
        if (!s->append(t)) {
            log::warning("tween: append of a tween that is over or already in a sequence; ignored");
        } else if (t->loops() < 0) {
            log::warning("tween: an endless tween in a sequence plays one loop");
        }
    }
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (const auto s = openState("appendInterval")) {
        s->appendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (const auto s = openState("appendCallback"); s != nullptr && callback) {
        s->appendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::loops(int count, LoopType type) {
    if (const auto s = state()) {
        s->setLoops(count, type);
    }
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> callback) {
    if (const auto s = state(); s != nullptr && callback) {
        s->addOnComplete(std::move(callback));
    }
    return *this;
}

void Sequence::link(HandleId id) {
    if (id.index == 0) {
        log::warning("tween: bindTo with something that is not a live component or game object; ignored");
        return;
    }
    if (const auto s = state()) {
        s->link(id);
    }
}

} // namespace turf
