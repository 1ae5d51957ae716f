#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace turf::detail {

TweenState::TweenState(Getter get, Setter set, const Vec3& end, float duration)
    : get_(std::move(get)), set_(std::move(set)), end_(end), duration_(std::max(duration, 0.0f)) {}

void TweenState::setFrom(const Vec3& start) {
    start_ = start;
    hasStart_ = true;
    set_(start_);
}

void TweenState::setDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
}

double TweenState::runLength() const {
    const int loops = runLoops();
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops;
}

void TweenState::advance(float deltaSeconds) {
    elapsed_ += deltaSeconds;
    const bool done = loops_ >= 0 && elapsed_ >= runLength() - kTimeEpsilon;
    goTo(done ? runLength() : elapsed_, 0);
    if (done) {
        finish();
    }
}

void TweenState::goTo(double time, int pass) {
    const double playTime = time - delay_;
    if (playTime < 0.0) {
        return;
    }
    // Without an explicit start the tween starts from wherever the target is when it
    // begins to play, after its delay.
    if (!hasStart_) {
        start_ = get_();
        hasStart_ = true;
    }
    Vec3 value = valueAt(playTime);
    if (pass > 0) {
        value += (valueAt(runLength() - delay_) - start_) * static_cast<float>(pass);
    }
    set_(value);
}

Vec3 TweenState::valueAt(double playTime) const {
    const int loops = runLoops();
    double loop = 0.0;
    double share = 1.0;
    if (duration_ <= 0.0f) {
        loop = loops < 0 ? 0.0 : loops - 1;
    } else if (loops >= 0 && playTime >= static_cast<double>(duration_) * loops) {
        loop = loops - 1;
    } else {
        const double loopsPlayed = playTime / duration_;
        loop = std::floor(loopsPlayed);
        share = loopsPlayed - loop;
    }
    float t = static_cast<float>(share);
    if (loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0) >= 1.0) {
        t = 1.0f - t; // backwards: the same curve, played in reverse time
    }
    const float p = easeProgress(ease_, t);
    // Written as a weighted sum so that p = 0 and p = 1 give the start and end exactly.
    Vec3 value = start_ * (1.0f - p) + end_ * p;
    if (loopType_ == LoopType::Incremental) {
        value += (end_ - start_) * static_cast<float>(loop);
    }
    return value;
}

} // namespace turf::detail
