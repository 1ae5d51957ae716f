/*
 * Turns setting texts into values and answers nullopt for anything unknown, so a caller can tell
 * bad input from a real choice.
 */
#include "platform/scene/GraphicsQuality.h"

#include <charconv>

namespace turf {

std::optional<GraphicsQuality::Shadows> shadowsFromText(std::string_view text) {
    if (text == "off") {
        return GraphicsQuality::Shadows::Off;
    }
    if (text == "low") {
        return GraphicsQuality::Shadows::Low;
    }
    if (text == "high") {
        return GraphicsQuality::Shadows::High;
    }
    return std::nullopt;
}

std::optional<float> renderScaleFromText(std::string_view text) {
    if (text == "auto") {
        return GraphicsQuality::kAutoScale;
    }
    int percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // The end check refuses leftover characters: "85" gives 0.85, while "85%" fails although 85
    // was read.
    if (error != std::errc{} || end != text.data() + text.size() || percent < 50 || percent > 100) {
        return std::nullopt;
    }
    return static_cast<float>(percent) / 100.0f;
}

} // namespace turf
