#pragma once
// Internal: a sequence. Tweens, pauses and callbacks laid end to end on one timeline
// that can loop as a whole.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Animation.h"
#include "platform/tween/TweenState.h"

namespace turf::detail {

class SequenceState final : public Animation, public std::enable_shared_from_this<SequenceState> {
public:
    // False when the tween cannot join (already in a sequence, or over); it is left alone.
    bool append(const std::shared_ptr<TweenState>& tween);
    void appendInterval(float seconds);
    void appendCallback(std::function<void()> callback);
    // Items can only be added before the sequence has started to play.
    bool hasStarted() const { return started_; }

    void advance(float deltaSeconds) override;

protected:
    // A sequence stops when any object one of its tweens is bound to is destroyed.
    bool targetsAlive() const override;

private:
    // A tween, a callback, or neither (a pause).
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
    };

    // Plays the timeline from `from` to `to` (backwards in the odd passes of a yoyo);
    // `includeFrom` also visits items that sit exactly at `from` (the start of a pass).
    void play(double from, double to, bool forward, bool includeFrom);
    void visit(Item& item, double from, double to, bool forward, bool includeFrom);

    std::vector<Item> items_;
    double length_ = 0.0;
    int pass_ = 0;
    double progress_ = 0.0; // seconds into the current pass
    bool passBegun_ = false;
    bool started_ = false;
};

} // namespace turf::detail
