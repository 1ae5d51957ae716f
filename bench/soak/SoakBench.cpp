// One hour of game time of the autopilot playing the city headless (--fixed-dt 0.02,
// 180,000 frames): the process's resident memory, heap, scene objects and captured hoods
// every ten minutes of game time, and the growth per hour after the first minute and
// after the last capture. Figures only; nothing fails.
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
#include "platform/scene/Scene.h"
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

// Each capture leaves the hood's new state in the scene, so memory is only expected to
// stay flat once the autopilot has nothing left to take.
std::ptrdiff_t capturedHoods(turf::Engine& engine) {
    const auto entries = engine.store().entries();
    return std::count_if(entries.begin(), entries.end(),
                         [](const auto& e) { return e.key.starts_with("CatchedHood"); });
}

struct Sample {
    long long frame;
    double megabytes;
    double heap;
    std::size_t objects;
    std::ptrdiff_t hoods;
};

Sample sample(turf::Engine& engine) {
    const turf::Scene* scene = engine.activeScene();
    return {engine.frameCount(), residentMegabytes(), heapMegabytes(), scene ? scene->objects().size() : 0,
            capturedHoods(engine)};
}

void printGrowth(const char* since, std::vector<Sample>::const_iterator from,
                 const std::vector<Sample>& samples) {
    const Sample& last = samples.back();
    if (from == samples.end() || last.frame <= from->frame) {
        return;
    }
    const double hours = static_cast<double>(last.frame - from->frame) / (60.0 * kFramesPerMinute);
    const double growth = last.megabytes - from->megabytes;
    std::printf("growth %s (game minute %.1f): %+.2f MB over %.2f h of game time, %+.2f MB per hour\n", since,
                static_cast<double>(from->frame) / kFramesPerMinute, growth, hours, growth / hours);
}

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
                samples.push_back(sample(e));
            }
            pilot.beforeFrame();
        });
        code = engine.run();
        samples.push_back(sample(engine));
        turf::log::setMuted(false);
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
    std::printf("%12s %10s %14s %10s %8s %6s\n", "game minute", "frame", "resident MB", "heap MB", "objects",
                "hoods");
    for (const Sample& s : samples) {
        std::printf("%12.1f %10lld %14.2f %10.2f %8zu %6td\n",
                    static_cast<double>(s.frame) / kFramesPerMinute, s.frame, s.megabytes, s.heap, s.objects,
                    s.hoods);
    }
    const auto afterFirstMinute = std::find_if(samples.begin(), samples.end(),
                                               [](const Sample& s) { return s.frame >= kFramesPerMinute; });
    printGrowth("after the first minute", afterFirstMinute, samples);
    const auto afterLastCapture = std::find_if(
        samples.begin(), samples.end(), [&](const Sample& s) { return s.hoods == samples.back().hoods; });
    printGrowth("after the last capture", afterLastCapture, samples);
    return 0;
}
