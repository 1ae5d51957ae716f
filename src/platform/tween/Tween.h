#pragma once
// One tween, as returned by TweenManager. The setters configure it and return the tween,
// so a tween is written in one expression:
//
//   tweens.scale(enemy.transform(), 0.0f, 5.0f).from(1.0f).ease(Ease::Linear)
//       .onComplete([&enemy] { enemy.gameObject().setActive(false); });
//
// Configure a tween right after creating it; the settings take effect from the next
// update on.

#include <functional>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenHandle.h"

namespace turf {

namespace detail {
class TweenState;
}

class Tween : public TweenHandle {
public:
    Tween() = default;

    // The start value, written to the target at once. Without one the tween starts from
    // the target's value when it begins to play (after its delay). A float tween reads
    // the x of a vector; a vector tween takes a float on all three axes.
    Tween& from(float start);
    Tween& from(const Vec3& start);
    Tween& ease(Ease ease);
    // `count` plays in all (0 and 1 play once), -1 without end.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    // Seconds before the first loop starts.
    Tween& delay(float seconds);
    // Runs after the end value has been written. Every call adds a callback.
    Tween& onComplete(std::function<void()> callback);
    // Also stops, silently, once `target` (a component, an interface of one, or a game
    // object) is destroyed. Bind value tweens to whatever their setter touches.
    template <class T> Tween& bindTo(const T& target) {
        link(detail::handleOf(&target));
        return *this;
    }

private:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(const std::shared_ptr<detail::TweenState>& state);
    std::shared_ptr<detail::TweenState> state() const;
    void link(HandleId id);
};

} // namespace turf
