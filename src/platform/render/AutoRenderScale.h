#pragma once
// The 3D view's scale for the "auto" setting: it follows the median of the latest
// frames' times, so one slow frame (a scene load, a hitch) moves nothing. It steps
// down by 0.1 when the median misses the 60 fps budget, to 0.6 at the least, and back
// up only when two windows in a row ran well under it. The gap between the two bounds
// is wider than what one step changes, so a steady load settles instead of swinging.

#include <array>
#include <cstddef>

namespace turf::render {

class AutoRenderScale {
public:
    static constexpr std::size_t kWindow = 30; // frames per verdict
    static constexpr float kStep = 0.1f;
    static constexpr float kFloor = 0.6f;
    static constexpr double kBudget = 1.0 / 60.0;     // seconds
    static constexpr double kTooSlow = kBudget * 1.1; // a median above it steps down
    static constexpr double kAtEase = kBudget * 0.7;  // below it, twice running, steps up

    // Wall-clock seconds of one whole frame, swap included and any pacing wait excluded.
    void addFrame(double seconds);
    float scale() const { return scale_; }

private:
    void judge(double median);

    std::array<double, kWindow> frames_{};
    std::size_t count_ = 0;
    int easyWindows_ = 0;
    float scale_ = 1.0f;
};

} // namespace turf::render
