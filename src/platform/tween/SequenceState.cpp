#include "platform/tween/SequenceState.h"

#include <algorithm>

namespace turf::detail {

bool SequenceState::append(const std::shared_ptr<TweenState>& tween) {
    if (started_ || tween == nullptr || tween->isNested() || !tween->isRunning()) {
        return false;
    }
    tween->setParent(weak_from_this());
    Item item;
    item.start = length_;
    item.length = tween->runLength(); // known only once it is nested: endless counts as one loop
    item.tween = tween;
    length_ += item.length;
    items_.push_back(std::move(item));
    return true;
}

void SequenceState::appendInterval(float seconds) {
    if (started_) {
        return;
    }
    Item item;
    item.start = length_;
    item.length = std::max(seconds, 0.0f);
    length_ += item.length;
    items_.push_back(std::move(item));
}

void SequenceState::appendCallback(std::function<void()> callback) {
    if (started_) {
        return;
    }
    Item item;
    item.start = length_;
    item.callback = std::move(callback);
    items_.push_back(std::move(item));
}

bool SequenceState::targetsAlive() const {
    return linksAlive() && std::all_of(items_.begin(), items_.end(), [](const Item& item) {
               return item.tween == nullptr || item.tween->linksAlive();
           });
}

void SequenceState::advance(float deltaSeconds) {
    started_ = true;
    double remaining = deltaSeconds;
    while (isRunning()) {
        const bool forward = !(loopType_ == LoopType::Yoyo && pass_ % 2 == 1);
        const auto at = [&](double progress) {
            return forward ? progress : length_ - progress;
        };
        if (!passBegun_) {
            passBegun_ = true;
            // A yoyo pass begins where the previous one ended, and that was visited already.
            if (pass_ == 0 || loopType_ != LoopType::Yoyo) {
                play(at(0.0), at(0.0), forward, true);
            }
        }
        const double from = progress_;
        if (remaining >= length_ - progress_ - kTimeEpsilon) {
            remaining = std::max(0.0, remaining - (length_ - progress_));
            progress_ = length_;
        } else {
            progress_ += remaining;
            remaining = 0.0;
        }
        if (progress_ > from) {
            play(at(from), at(progress_), forward, false);
        }
        if (!isRunning() || progress_ < length_) {
            return;
        }
        if (loops_ >= 0 && pass_ + 1 >= loops_) {
            finish();
            return;
        }
        ++pass_;
        progress_ = 0.0;
        passBegun_ = false;
        if (length_ <= 0.0 && loops_ < 0) {
            return; // an endless sequence of callbacks only: one pass per update
        }
    }
}

void SequenceState::play(double from, double to, bool forward, bool includeFrom) {
    if (forward) {
        for (std::size_t i = 0; i < items_.size() && isRunning(); ++i) {
            visit(items_[i], from, to, forward, includeFrom);
        }
    } else {
        // Backwards the earlier items are visited last, so they decide shared targets.
        for (std::size_t i = items_.size(); i > 0 && isRunning(); --i) {
            visit(items_[i - 1], from, to, forward, includeFrom);
        }
    }
}

void SequenceState::visit(Item& item, double from, double to, bool forward, bool includeFrom) {
    if (item.tween != nullptr && item.tween->isKilled()) {
        return;
    }
    // The span, widened by the time tolerance at its far end and narrowed by it at its near
    // end unless that is the start of a pass; a point within it was not reached before.
    const double start = item.start;
    const double end = item.start + item.length;
    bool touched = false;
    bool edgeReached = false; // forward: the item's end; backward: its start
    if (forward) {
        const double lo = includeFrom ? from - kTimeEpsilon : from + kTimeEpsilon;
        const double hi = to + kTimeEpsilon;
        edgeReached = end > lo && end <= hi;
        touched = item.length > 0.0 ? start <= hi && end > lo : edgeReached;
    } else {
        const double lo = to - kTimeEpsilon;
        const double hi = includeFrom ? from + kTimeEpsilon : from - kTimeEpsilon;
        edgeReached = start >= lo && start < hi;
        touched = item.length > 0.0 ? end >= lo && start < hi : edgeReached;
    }
    if (!touched) {
        return;
    }
    if (item.callback) {
        item.callback();
        return;
    }
    if (item.tween == nullptr) {
        return; // a pause
    }
    double local = std::clamp(to - start, 0.0, item.length);
    if (edgeReached) {
        local = forward ? item.length : 0.0;
    }
    const int pass = loopType_ == LoopType::Incremental ? pass_ : 0;
    item.tween->goTo(local, pass);
    if (forward && edgeReached) {
        item.tween->passCompleted();
    }
}

} // namespace turf::detail
