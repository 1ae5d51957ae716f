#pragma once
// How much the renderer spends on looks. Shared by every scene of a run (it lives in
// the runtime) and read every frame, so a settings screen may change it at any moment.

namespace turf {

struct GraphicsQuality {
    // Off: characters get a soft blob under their feet instead of a cast shadow.
    // Low: the sun casts shadows from a 1024-texel map, one filtered look-up.
    // High: a 2048-texel map, four look-ups for softer edges.
    enum class Shadows { Off, Low, High };
    Shadows shadows = Shadows::Low;
};

} // namespace turf
