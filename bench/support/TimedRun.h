#pragma once
// A run of the engine for a frame-time benchmark: a throw-away save folder, the log
// muted, and the frame times after the warm-up, sorted.

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace turf::bench {

struct TimedRun {
    int exitCode = 0;
    std::vector<double> seconds; // per frame after the warm-up, sorted; empty when the run failed
};

// Runs `options.frames` frames (warm-up included); `prepare` may set a frame hook.
// Prints the reason when the run fails.
TimedRun runTimed(EngineOptions options, long long warmup, const std::function<void(Engine&)>& prepare = {});

// The value at fraction `p` (0..1) of sorted values, between neighbours.
double percentile(const std::vector<double>& sorted, double p);

} // namespace turf::bench
