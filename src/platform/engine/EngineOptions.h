#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/GraphicsQuality.h"
#include "platform/services/LocalAdNetwork.h"

namespace turf {

// Everything a run can be told from the command line.
struct EngineOptions {
    bool headless = false;
    std::string scene;     // name under assets/scenes, or a path to a scene file
    long long frames = -1; // stop after this many frames; -1 runs until quit (window only)
    float fixedDt = 0;     // seconds per frame; 0 measures real time (1/60 headless)
    std::uint64_t seed = 1;
    std::string dataDir; // save directory; empty = the user's data directory
    bool dumpStore = false;
    std::string inputFile;  // scripted input, one JSON event per line
    std::string screenshot; // PNG of the last frame (window mode)
    std::string audioOut;   // WAV of the mixed output (headless)
    int screenWidth = 1280;
    int screenHeight = 720;
    std::optional<std::vector<float>> safeArea; // x, y, w, h in pixels
    GraphicsQuality::Shadows shadows = GraphicsQuality{}.shadows;
    bool shadowsChosen = false; // --shadows given: it wins over the stored setting at start
    // --render-scale given: it wins over the stored setting at start, and "auto" adapts
    // even with a fixed frame time.
    std::optional<float> renderScale;
    bool autopilot = false;
    AdFill ads = AdFill::Ready;       // how the local advertisement network fills requests
    long long clockOffsetSeconds = 0; // added to the wall clock the game reads
    int maxFps = 0;                   // frames per second at most; 0 = the display's rate in a window run
    bool reportFirstFrame = false;    // print the clocks when the first frame is on screen
    std::string assetRoot;            // empty = defaultAssetRoot()
};

// The scene a run starts with when none is given.
inline constexpr const char* kDefaultScene = "Startup";

// The assets folder next to the sources this executable was built from.
const char* defaultAssetRoot();

// Reads the command line. Returns nothing after printing --help. Throws StartupError
// with a one-line message naming the option when an option is unknown, lacks its value,
// has a value of the wrong form or range, or does not fit with the others. Files are
// not looked at here (see checkStartupFiles).
std::optional<EngineOptions> parseEngineOptions(int argc, const char* const* argv);

} // namespace turf
