/*
 * Turns a run's options into a frame-rate cap and sleeps between frames to hold it. capFor chooses
 * the rate, setRate converts it to a period, and pace asks waitAt for the time left until next_,
 * the start of the next slot.
 */
#include "platform/engine/FramePacer.h"

#include <thread>

#include "platform/engine/EngineOptions.h"

namespace turf {

namespace {
constexpr double kUnknownDisplayHz = 60;
// Above the display's rate, so that a working vertical sync always sets the pace.
constexpr double kVsyncHeadroom = 1.05;
} // namespace

double FramePacer::capFor(const EngineOptions& options, bool vsyncInEffect, int displayHz) {
    if (options.maxFps > 0) {
        return options.maxFps;
    }
    if (options.headless || options.frames >= 0) {
        return 0;
    }
    const double display = displayHz > 0 ? displayHz : kUnknownDisplayHz;
    return vsyncInEffect ? display * kVsyncHeadroom : display;
}

void FramePacer::setRate(double framesPerSecond) {
    rate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    period_ = rate_ > 0
                  ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_))
                  : Clock::duration{0};
    started_ = false;
}

FramePacer::Clock::duration FramePacer::waitAt(Clock::time_point now) {
    if (rate_ <= 0) {
        return Clock::duration{0};
    }
    // At 50 frames per second the period is 20 ms: a first call at 0 sets next_ to 20, and a call
    // at 5 waits 15 and moves next_ to 40. A call at 61 is over a period late, so the grid
    // restarts with next_ at 81.
    if (!started_ || now > next_ + period_) {
        started_ = true;
        next_ = now + period_;
        return Clock::duration{0};
    }
    const Clock::duration wait = next_ > now ? next_ - now : Clock::duration{0};
    next_ += period_;
    return wait;
}

void FramePacer::pace() {
    const Clock::duration wait = waitAt(Clock::now());
    if (wait > Clock::duration{0}) {
        std::this_thread::sleep_for(wait);
    }
}

} // namespace turf
