// Frame time of the city drawn in a window during a capture: the player stands in the
// Docks plaza with every enemy the hood has spawned alive and fighting, kept alive
// himself so the fight never ends. Prints the median, the 99th percentile and the
// renderer's draw calls. Run it under a display (the run_play_window_bench target uses
// a virtual one with llvmpipe on two threads).
//
//   play_window_bench [--frames N] [--warmup N] [--screen WxH] [engine options...]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <algorithm>

#include "app/GameModules.h"
#include "game/player/PlayerHealth.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

double percentile(const std::vector<double>& sorted, double p) {
    const double rank = p * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(rank);
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - static_cast<double>(lo));
}

struct Figures {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int enemiesAlive = 0;
};

// Puts the player into the hood on the first frame and tops his health up on every
// later one; records the renderer's figures of the last frame.
class CaptureHold {
public:
    explicit CaptureHold(Figures& figures) : figures_(figures) {}

    void operator()(turf::Engine& engine) {
        turf::Scene* scene = engine.activeScene();
        if (scene == nullptr) {
            return;
        }
        turf::GameObject* player = scene->find("Player");
        turf::GameObject* docks = scene->find("Docks");
        if (player == nullptr || docks == nullptr) {
            return;
        }
        if (engine.frameCount() == 0) {
            player->transform().setPosition(docks->transform().position() + turf::Vec3(0, 0.1f, 0));
        }
        if (auto* health = player->getComponent<turf::PlayerHealth>();
            health != nullptr && health->CurrentHealth() < 30) {
            health->TakeDamage(-1000); // damage is not validated: a negative blow keeps the fight going
        }
        if (const auto* stats = engine.renderStats()) {
            figures_.drawCalls = stats->drawCalls;
            figures_.meshesDrawn = stats->meshesDrawn;
        }
        if (auto* hood = docks->getComponent<turf::HoodBehaviour>()) {
            figures_.enemiesAlive = 0;
            for (const auto& e : hood->Enemies()) {
                figures_.enemiesAlive += e && !e->IsDead() ? 1 : 0;
            }
        }
    }

private:
    Figures& figures_;
};

} // namespace

int main(int argc, char** argv) {
    long long frames = 600;
    long long warmup = 120; // shader builds, the first enemies walking in
    std::vector<char*> engineArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoll(argv[++i]);
        } else if (arg == "--warmup" && i + 1 < argc) {
            warmup = std::atoll(argv[++i]);
        } else {
            engineArgs.push_back(argv[i]);
        }
    }
    turf::EngineOptions options;
    if (auto code =
            turf::parseEngineOptions(static_cast<int>(engineArgs.size()), engineArgs.data(), options)) {
        return *code;
    }
    if (frames < 1 || warmup < 0) {
        std::fprintf(stderr, "usage: %s [--frames N] [--warmup N] [engine options...]\n", argv[0]);
        return 2;
    }
    options.scene = "Play";
    options.headless = false;
    options.fixedDt = 1.0f / 60.0f; // the same simulated work every run
    options.frames = warmup + frames;
    std::random_device device;
    const auto dataDir = std::filesystem::temp_directory_path() / ("turf-bench-" + std::to_string(device()));
    options.dataDir = dataDir.string();

    std::vector<double> times;
    Figures figures;
    int code = 0;
    try {
        turf::log::setMuted(true);
        turf::Engine engine(options, turf::registerGame);
        engine.setFrameHook(CaptureHold(figures));
        code = engine.run();
        const auto& all = engine.frameSeconds();
        if (static_cast<long long>(all.size()) > warmup) {
            times.assign(all.begin() + warmup, all.end());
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
    const double median = percentile(times, 0.5);
    std::printf("Play window %dx%d during a capture: %zu frames: median %.2f ms (%.0f fps), p99 %.2f ms; "
                "%d draw calls, %d meshes drawn, %d enemies alive\n",
                options.screenWidth, options.screenHeight, times.size(), median * 1e3, 1.0 / median,
                percentile(times, 0.99) * 1e3, figures.drawCalls, figures.meshesDrawn, figures.enemiesAlive);
    return 0;
}
