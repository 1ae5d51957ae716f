/*
 * Keeps running totals for the whole run beside a ring of recent samples, which latest() unrolls
 * into time order.
 */
#include "platform/engine/FrameTimes.h"

#include <algorithm>

namespace turf {

void FrameTimes::add(double seconds) {
    if (latest_.size() < kWindow) {
        latest_.push_back(seconds);
    } else {
        latest_[next_] = seconds;
        next_ = (next_ + 1) % kWindow;
    }
    ++count_;
    total_ += seconds;
    worst_ = std::max(worst_, seconds);
}

std::vector<double> FrameTimes::latest() const {
    // Until the ring is full next_ stays 0, so this copies everything and the insert adds nothing.
    std::vector<double> out(latest_.begin() + static_cast<std::ptrdiff_t>(next_), latest_.end());
    out.insert(out.end(), latest_.begin(), latest_.begin() + static_cast<std::ptrdiff_t>(next_));
    return out;
}

} // namespace turf
