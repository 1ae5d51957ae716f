// Frame times of a scene run by the engine as the game runs it: headless, or drawn in
// a window (run that under a display; bench/sandbox/CMakeLists.txt's run_sandbox_bench target
// uses a virtual one). Prints the median, the 99th percentile and the worst frame.
//
//   sandbox_frame_bench [--window] [--scene NAME] [--frames N] [--warmup N] [--screen WxH]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/GameModules.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace {

double percentile(const std::vector<double>& sorted, double p) {
    const double rank = p * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(rank);
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - static_cast<double>(lo));
}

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
    std::random_device device;
    const auto dataDir = std::filesystem::temp_directory_path() / ("turf-bench-" + std::to_string(device()));
    options.dataDir = dataDir.string();

    std::vector<double> times;
    int code = 0;
    try {
        turf::log::setMuted(true);
        turf::Engine engine(options, turf::registerGame);
        code = engine.run();
        // The engine keeps the latest frames only; the warm-up may be gone from them already.
        const std::vector<double> latest = engine.frameTimes().latest();
        const long long gone = engine.frameTimes().count() - static_cast<long long>(latest.size());
        const long long skip = std::max(0LL, warmup - gone);
        if (static_cast<long long>(latest.size()) > skip) {
            times.assign(latest.begin() + skip, latest.end());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        code = 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    if (code != 0 || times.empty()) {
        std::fprintf(stderr, "the run failed (exit code %d, %zu frames timed)\n", code, times.size());
        return code != 0 ? code : 1;
    }

    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::printf("%s %s %dx%d: %zu frames (after %lld warm-up): median %.3f ms, p99 %.3f ms, mean %.3f ms, "
                "worst %.3f ms\n",
                options.scene.c_str(), options.headless ? "headless" : "window", options.screenWidth,
                options.screenHeight, times.size(), warmup, percentile(times, 0.5) * 1e3,
                percentile(times, 0.99) * 1e3, mean * 1e3, times.back() * 1e3);
    return 0;
}
