// Frame time of the city drawn in a window during a capture: the player stands in the
// Docks plaza with every enemy the hood has spawned alive and fighting, kept alive
// himself so the fight never ends. He never throws a punch, so nothing spawned dies and
// no replacement comes: the capture holds its opening wave. Prints the median, the 99th
// percentile, the 3D view's render scale (--render-scale; "auto" unless given, and
// where it settled), the renderer's draw calls, how many of the spawned enemies are
// alive and in how many timed frames the scenery's part of the shadow map was drawn
// again (it should be none while the player stands). Run it under a display
// (the run_play_window_bench target uses a virtual one with llvmpipe on two threads).
//
//   play_window_bench [--frames N] [--warmup N] [--screen WxH] [engine options...]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>
#include <vector>

#include "TimedRun.h"
#include "game/player/PlayerHealth.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace {

struct Figures {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int enemiesAlive = 0;
    int enemiesSpawned = 0;
    int particles = 0;
    float renderScale = 1;      // of the last frame's 3D view
    int shadowSceneryDraws = 0; // timed frames that drew the scenery's shadows again
    double cpuAtWarmup = 0;     // seconds of processor time of the whole process (all threads)
    double cpuAtLast = 0;       // before the last frame
};

// Processor time rather than wall time also reads true on a machine shared with other
// work: what the game and the software rasteriser's threads spent.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Puts the player into the hood on the first frame and tops his health up on every
// later one; records the renderer's figures of the last frame.
class CaptureHold {
public:
    CaptureHold(Figures& figures, long long warmup, long long last)
        : figures_(figures), warmup_(warmup), last_(last) {}

    void operator()(turf::Engine& engine) {
        if (engine.frameCount() == warmup_) {
            figures_.cpuAtWarmup = processSeconds();
        } else if (engine.frameCount() == last_) {
            figures_.cpuAtLast = processSeconds();
        }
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
            figures_.particles = stats->particles;
            figures_.renderScale = stats->renderScale;
            if (engine.frameCount() > warmup_ && stats->shadowSceneryDrawn) {
                ++figures_.shadowSceneryDraws;
            }
        }
        if (auto* hood = docks->getComponent<turf::HoodBehaviour>()) {
            figures_.enemiesAlive = 0;
            figures_.enemiesSpawned = static_cast<int>(hood->Enemies().size());
            for (const auto& e : hood->Enemies()) {
                figures_.enemiesAlive += e && !e->IsDead() ? 1 : 0;
            }
        }
    }

private:
    Figures& figures_;
    long long warmup_;
    long long last_;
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
    try {
        auto parsed = turf::parseEngineOptions(static_cast<int>(engineArgs.size()), engineArgs.data());
        if (!parsed) {
            return 0;
        }
        options = *parsed;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (frames < 1 || warmup < 0) {
        std::fprintf(stderr, "usage: %s [--frames N] [--warmup N] [engine options...]\n", argv[0]);
        return 2;
    }
    if (!options.renderScale) {
        // A fixed frame time would pin the automatic scale at 1; this bench wants the
        // player's default, adapting.
        options.renderScale = turf::GraphicsQuality::kAutoScale;
    }
    options.scene = "Play";
    options.headless = false;
    options.fixedDt = 1.0f / 60.0f; // the same simulated work every run
    options.frames = warmup + frames;
    Figures figures;
    const turf::bench::TimedRun run = turf::bench::runTimed(options, warmup, [&](turf::Engine& engine) {
        engine.setFrameHook(CaptureHold(figures, warmup, options.frames - 1));
    });
    if (run.seconds.empty() || frames < 2) {
        return run.exitCode;
    }
    const double cpuPerFrame = (figures.cpuAtLast - figures.cpuAtWarmup) / static_cast<double>(frames - 1);
    const std::vector<double>& times = run.seconds;
    using turf::bench::percentile;
    const double median = percentile(times, 0.5);
    const bool autoScale = *options.renderScale == turf::GraphicsQuality::kAutoScale;
    std::printf(
        "Play window %dx%d during a capture: %zu frames: median %.2f ms (%.0f fps), p99 %.2f ms, "
        "processor %.2f ms a frame; render scale %s%.2f; %d draw calls, %d meshes drawn, %d particles; "
        "%d of %d spawned enemies alive; the scenery's shadows drawn in %d frames\n",
        options.screenWidth, options.screenHeight, times.size(), median * 1e3, 1.0 / median,
        percentile(times, 0.99) * 1e3, cpuPerFrame * 1e3, autoScale ? "auto, settled at " : "",
        static_cast<double>(figures.renderScale), figures.drawCalls, figures.meshesDrawn, figures.particles,
        figures.enemiesAlive, figures.enemiesSpawned, figures.shadowSceneryDraws);
    return 0;
}
