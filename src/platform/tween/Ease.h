#pragma once
// Easing curves for tweens. Scene files name them ("appearEase": "OutQuad"); an unknown
// name is a load error that lists the valid ones.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scenefile/FieldCodec.h"

namespace turf {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased share of the way for a linear share `t` of the duration. Exactly 0 at
// t <= 0 and 1 at t >= 1, so a tween always starts and ends on its values; Back and
// Elastic overshoot in between.
float easeProgress(Ease ease, float t);

std::string_view toString(Ease ease);
std::optional<Ease> parseEase(std::string_view name);
// "Linear, InSine, ..." for error messages.
std::string easeNames();

template <> struct FieldCodec<Ease> {
    static codec::Apply<Ease> parse(const nlohmann::json& v, ParseContext& ctx);
};

} // namespace turf
