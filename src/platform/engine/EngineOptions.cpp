#include "platform/engine/EngineOptions.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace turf {

namespace {
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        return false;
    }
    return w > 0 && h > 0;
}
} // namespace

std::optional<int> parseEngineOptions(int argc, char** argv, EngineOptions& o) {
    CLI::App app{"Turf: capture the city's hoods, one fight at a time."};
    std::string screen;
    std::string safeArea;
    app.add_flag("--headless", o.headless, "Run without a window or sound device");
    app.add_option("--scene", o.scene, "Scene name (under assets/scenes) or path to a scene file");
    app.add_option("--frames", o.frames, "Stop after N frames");
    app.add_option("--fixed-dt", o.fixedDt, "Use a fixed frame time in seconds (repeatable runs)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--data-dir", o.dataDir, "Save directory (store and analytics)");
    app.add_flag("--dump-store", o.dumpStore, "Print the key-value store as JSON lines and exit");
    app.add_option("--input", o.inputFile, "Replay scripted input events from a JSON-lines file")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Save the last frame as PNG and exit (window mode)");
    app.add_option("--audio-out", o.audioOut, "Render the mixed sound of the run into a WAV file");
    app.add_option("--screen", screen, "Screen size WxH of a headless run (default 1280x720)");
    app.add_option("--safe-area", safeArea, "Simulated safe area x,y,w,h in pixels");
    app.add_flag("--autopilot", o.autopilot, "Let the game play itself through scripted input");
    app.add_option("--assets", o.assetRoot, "Asset folder");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!screen.empty() && !parseSize(screen, o.screenWidth, o.screenHeight)) {
        std::cerr << "error: --screen expects WxH, for example 1280x720\n";
        return 2;
    }
    if (!safeArea.empty()) {
        std::vector<float> v;
        std::size_t start = 0;
        try {
            while (start <= safeArea.size()) {
                const auto comma = safeArea.find(',', start);
                v.push_back(std::stof(safeArea.substr(start, comma - start)));
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
        } catch (const std::exception&) {
            v.clear();
        }
        if (v.size() != 4) {
            std::cerr << "error: --safe-area expects x,y,w,h\n";
            return 2;
        }
        o.safeArea = v;
    }
    return std::nullopt;
}

} // namespace turf
