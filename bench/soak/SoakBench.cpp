// One hour of game time of the autopilot playing the city headless (--fixed-dt 0.02,
// 180,000 frames): the process's resident memory every ten minutes of game time and its
// growth per hour after the first minute. Figures only; nothing fails.
//   soak_bench [--frames N] [--seed S] [--every MINUTES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameModules.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoreView.h"

namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr long long kFramesPerMinute = 3000; // of game time at 0.02 s a frame

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the allocator has handed out and not had back: grows only if the game keeps data.
double heapMegabytes() {
    return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct Sample {
    long long frame;
    double megabytes;
    double heap;
};

} // namespace

int main(int argc, char** argv) {
    long long frames = 60 * 60 * 50;
    std::uint64_t seed = 3;
    long long every = 10; // minutes of game time between samples
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--frames") {
            frames = std::atoll(argv[i + 1]);
        } else if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--every") {
            every = std::max(1LL, std::atoll(argv[i + 1]));
        }
    }
    turf::EngineOptions options;
    options.headless = true;
    options.autopilot = true;
    options.fixedDt = kFrameSeconds;
    options.frames = frames;
    options.seed = seed;
    std::random_device device;
    const auto dataDir = std::filesystem::temp_directory_path() / ("turf-soak-" + std::to_string(device()));
    options.dataDir = dataDir.string();

    std::vector<Sample> samples;
    int code = 0;
    try {
        turf::log::setMuted(true);
        turf::Engine engine(options, turf::registerGame);
        turf::Autopilot pilot(engine);
        samples.reserve(static_cast<std::size_t>(frames / (every * kFramesPerMinute)) + 4);
        engine.setFrameHook([&](turf::Engine& e) {
            const long long frame = e.frameCount();
            if (frame == kFramesPerMinute || frame % (every * kFramesPerMinute) == 0) {
                samples.push_back({frame, residentMegabytes(), heapMegabytes()});
            }
            pilot.beforeFrame();
        });
        code = engine.run();
        samples.push_back({engine.frameCount(), residentMegabytes(), heapMegabytes()});
        turf::log::setMuted(false);
        const auto entries = engine.store().entries();
        std::printf("hoods captured and stored: %td\n",
                    std::count_if(entries.begin(), entries.end(),
                                  [](const auto& e) { return e.key.starts_with("CatchedHood"); }));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        code = 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    if (code != 0 || samples.size() < 2) {
        std::fprintf(stderr, "the run failed (exit code %d)\n", code);
        return code != 0 ? code : 1;
    }
    std::printf("%12s %10s %14s %10s\n", "game minute", "frame", "resident MB", "heap MB");
    for (const Sample& s : samples) {
        std::printf("%12.1f %10lld %14.2f %10.2f\n", static_cast<double>(s.frame) / kFramesPerMinute, s.frame,
                    s.megabytes, s.heap);
    }
    const auto first = std::find_if(samples.begin(), samples.end(),
                                    [](const Sample& s) { return s.frame >= kFramesPerMinute; });
    const Sample& last = samples.back();
    if (first != samples.end() && last.frame > first->frame) {
        const double hours = static_cast<double>(last.frame - first->frame) / (60.0 * kFramesPerMinute);
        std::printf("growth after the first minute: %+.2f MB over %.2f h of game time, %+.2f MB per hour\n",
                    last.megabytes - first->megabytes, hours, (last.megabytes - first->megabytes) / hours);
    }
    return 0;
}
