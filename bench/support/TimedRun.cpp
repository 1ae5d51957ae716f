/*
 * Times the frames of one engine run and sums them up for the benchmarks. runTimed mutes the log,
 * lets the caller set up the engine before it starts, then drops the warm-up and sorts the rest,
 * the order percentile relies on. A failed run leaves the list empty and the exit code non-zero.
 */
#include "TimedRun.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>

#include "app/GameModules.h"
#include "platform/base/Log.h"

namespace turf::bench {

TimedRun runTimed(EngineOptions options, long long warmup, const std::function<void(Engine&)>& prepare) {
    std::random_device device;
    const auto dataDir = std::filesystem::temp_directory_path() / ("turf-bench-" + std::to_string(device()));
    options.dataDir = dataDir.string();
    TimedRun run;
    try {
        log::setMuted(true);
        Engine engine(options, registerGame);
        if (prepare) {
            prepare(engine);
        }
        run.exitCode = engine.run();
        // The engine keeps the latest frames only; the warm-up may be gone from them already.
        const std::vector<double> latest = engine.frameTimes().latest();
        const long long gone = engine.frameTimes().count() - static_cast<long long>(latest.size());
        // With 720 frames run and 500 kept, 220 are gone: a warm-up of 120 skips nothing more, one
        // of 300 skips another 80.
        const long long skip = std::max(0LL, warmup - gone);
        if (run.exitCode == 0 && static_cast<long long>(latest.size()) > skip) {
            run.seconds.assign(latest.begin() + skip, latest.end());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        run.exitCode = 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    // A run that exits with 0 but has no frames past the warm-up counts as failed too.
    if (run.seconds.empty()) {
        std::fprintf(stderr, "the run failed (exit code %d, no frames timed)\n", run.exitCode);
        run.exitCode = run.exitCode != 0 ? run.exitCode : 1;
    }
    std::sort(run.seconds.begin(), run.seconds.end());
    return run;
}

// Needs at least one value, since size() - 1 is unsigned. Four values at p = 0.5 give rank 1.5,
// halfway between the second and third.
double percentile(const std::vector<double>& sorted, double p) {
    const double rank = p * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(rank);
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - static_cast<double>(lo));
}

} // namespace turf::bench
