#pragma once
// How much the renderer spends on looks. Shared by every scene of a run (it lives in
// the runtime) and read every frame, so a settings screen may change it at any moment.

#include <optional>
#include <string_view>

namespace turf {

struct GraphicsQuality {
    // Off: characters get a soft blob under their feet instead of a cast shadow.
    // Low: the sun casts shadows from a 1024-texel map, one filtered look-up.
    // High: a 2048-texel map, four look-ups for softer edges.
    enum class Shadows { Off, Low, High };
    Shadows shadows = Shadows::Low;

    // The 3D view's width and height as a share of the window's, 0.5 to 1; it is
    // scaled up to the window and the UI is drawn over it at full size. kAutoScale lets
    // the renderer choose from the recent frame times (1 on a machine that keeps up).
    static constexpr float kAutoScale = 0.0f;
    float renderScale = kAutoScale;
    // False keeps an automatic scale at 1: runs with fixed frame times replay the same
    // frames, and their pictures must not depend on how busy the machine was.
    bool adaptiveScale = true;
};

// The texts the command line and the store share: "off", "low", "high"; nothing for
// any other text.
std::optional<GraphicsQuality::Shadows> shadowsFromText(std::string_view text);
// "auto", or a whole percentage from 50 to 100 ("85"); nothing for any other text.
std::optional<float> renderScaleFromText(std::string_view text);

} // namespace turf
