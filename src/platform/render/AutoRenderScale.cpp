/*
 * Gathers frame times into a fixed window; each time it fills, its median decides the scale and a
 * new window starts.
 */
#include "platform/render/AutoRenderScale.h"

#include <algorithm>
#include <cmath>

namespace turf::render {

void AutoRenderScale::addFrame(double seconds) {
    frames_[count_++] = seconds;
    if (count_ < kWindow) {
        return;
    }
    count_ = 0;
    const auto middle = frames_.begin() + kWindow / 2;
    // This reorders the samples in place, which costs nothing: the next window overwrites them
    // all.
    std::nth_element(frames_.begin(), middle, frames_.end());
    judge(*middle);
}

void AutoRenderScale::judge(double median) {
    // Whole tenths, so repeated steps land on the same sizes.
    const auto stepped = [](float s) {
        return std::round(s * 10.0f) / 10.0f;
    };
    if (median > kTooSlow) {
        scale_ = std::max(kFloor, stepped(scale_ - kStep));
        easyWindows_ = 0;
    } else if (median < kAtEase && scale_ < 1.0f) {
        if (++easyWindows_ >= 2) {
            scale_ = std::min(1.0f, stepped(scale_ + kStep));
            easyWindows_ = 0;
        }
    } else {
        // A median between the bounds, or full scale already reached, breaks the run of easy
        // windows.
        easyWindows_ = 0;
    }
}

} // namespace turf::render
