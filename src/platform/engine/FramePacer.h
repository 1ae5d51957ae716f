#pragma once
// Keeps a window run from drawing faster than it needs to. Without vertical sync (a
// driver that refuses it, or a virtual display that accepts it and never waits) the
// frame loop would spin as fast as the machine allows and burn every core; the pacer
// sleeps out the rest of each frame's share of a second instead.

#include <chrono>

namespace turf {

struct EngineOptions;

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Frames per second a run may draw: --max-fps when given; otherwise, in an open-ended
    // window run, the display's rate (60 when unknown) — a little above it while vertical
    // sync is in effect, so the sync sets the pace and the cap only guards against a
    // driver that ignores it. 0 (no cap) for headless runs and runs of a set number of
    // frames (benchmarks, screenshots).
    static double capFor(const EngineOptions& options, bool vsyncInEffect, int displayHz);

    explicit FramePacer(double framesPerSecond = 0) { setRate(framesPerSecond); }
    // 0 or less: no cap.
    void setRate(double framesPerSecond);
    double rate() const { return rate_; }

    // How long to wait, at `now`, before the next frame may start. Frames keep to a
    // steady grid; after a frame that overran, the grid starts again from now instead
    // of letting a burst of frames catch up.
    Clock::duration waitAt(Clock::time_point now);
    // Sleeps for waitAt(Clock::now()).
    void pace();

private:
    double rate_ = 0;
    Clock::duration period_{0};
    Clock::time_point next_{};
    bool started_ = false;
};

} // namespace turf
