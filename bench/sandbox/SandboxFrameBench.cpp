// Frame times of a scene run by the engine as the game runs it: headless, or drawn in
// a window (run that under a display; bench/sandbox/CMakeLists.txt's run_sandbox_bench target
// uses a virtual one). Prints the median, the 99th percentile and the worst frame.
//
//   sandbox_frame_bench [--window] [--scene NAME] [--frames N] [--warmup N] [--screen WxH]
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "TimedRun.h"
#include "platform/engine/Engine.h"

namespace {

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--window] [--scene NAME] [--frames N] [--warmup N] [--screen WxH]\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    turf::EngineOptions options;
    options.scene = "Sandbox";
    options.headless = true;
    options.fixedDt = 1.0f / 60.0f; // the same simulated work every run
    long long frames = 600;
    long long warmup = 60; // shader builds, glyph atlas, first particle bursts
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--window") {
            options.headless = false;
        } else if (arg == "--scene" && hasValue) {
            options.scene = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            frames = std::atoll(argv[++i]);
        } else if (arg == "--warmup" && hasValue) {
            warmup = std::atoll(argv[++i]);
        } else if (arg == "--screen" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &options.screenWidth, &options.screenHeight) != 2) {
                return usage(argv[0]);
            }
        } else {
            return usage(argv[0]);
        }
    }
    if (frames < 1 || warmup < 0) {
        return usage(argv[0]);
    }
    options.frames = warmup + frames;
    const turf::bench::TimedRun run = turf::bench::runTimed(options, warmup);
    if (run.seconds.empty()) {
        return run.exitCode;
    }
    const std::vector<double>& times = run.seconds;
    using turf::bench::percentile;
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::printf("%s %s %dx%d: %zu frames (after %lld warm-up): median %.3f ms, p99 %.3f ms, mean %.3f ms, "
                "worst %.3f ms\n",
                options.scene.c_str(), options.headless ? "headless" : "window", options.screenWidth,
                options.screenHeight, times.size(), warmup, percentile(times, 0.5) * 1e3,
                percentile(times, 0.99) * 1e3, mean * 1e3, times.back() * 1e3);
    return 0;
}
