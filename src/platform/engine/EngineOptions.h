#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace turf {

// Everything a run can be told from the command line.
struct EngineOptions {
    bool headless = false;
    std::string scene;           // name under assets/scenes, or a path to a scene file
    long long frames = -1;       // stop after this many frames; -1 runs until quit
    float fixedDt = 0;           // seconds per frame; 0 measures real time (1/60 headless)
    std::uint64_t seed = 1;
    std::string dataDir;         // save directory; empty = the user's data directory
    bool dumpStore = false;
    std::string inputFile;       // scripted input, one JSON event per line
    std::string screenshot;      // PNG of the last frame (window mode)
    std::string audioOut;        // WAV of the mixed output (headless)
    int screenWidth = 1280;
    int screenHeight = 720;
    std::optional<std::vector<float>> safeArea;  // x, y, w, h in pixels
    bool autopilot = false;
    std::string assetRoot;       // defaults to the assets folder next to the sources
};

// Parses the command line. Returns the exit code to stop with (0 after --help), or
// nothing to go on; errors are printed.
std::optional<int> parseEngineOptions(int argc, char** argv, EngineOptions& options);

} // namespace turf
