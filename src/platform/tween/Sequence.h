#pragma once
// Tweens, pauses and callbacks played one after another, as returned by
// TweenManager::sequence(). A tween appended to a sequence is played by it and no longer
// on its own; fill the sequence right after creating it, before its first update.
//
//   tweens.sequence()
//       .append(tweens.fade(image, maxAlpha, duration).from(minAlpha).ease(curve))
//       .loops(-1, LoopType::Yoyo);
//
// A tween's own completion callbacks run every time the sequence plays through its end.
// The sequence stops, silently, once any object one of its tweens is bound to is
// destroyed.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace turf {

namespace detail {
class SequenceState;
}

class Sequence : public TweenHandle {
public:
    Sequence() = default;

    Sequence& append(const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    // Loops the whole sequence: `count` passes (0 and 1 play once), -1 without end.
    // Incremental: every pass carries on from where the tweens left off.
    Sequence& loops(int count, LoopType type = LoopType::Restart);
    Sequence& onComplete(std::function<void()> callback);
    template <class T> Sequence& bindTo(const T& target) {
        link(detail::handleOf(&target));
        return *this;
    }

private:
    friend class TweenManager;
    explicit Sequence(const std::shared_ptr<detail::SequenceState>& state);
    std::shared_ptr<detail::SequenceState> state() const;
    // Items join only before the sequence has started to play.
    std::shared_ptr<detail::SequenceState> openState(const char* what) const;
    void link(HandleId id);
};

} // namespace turf
