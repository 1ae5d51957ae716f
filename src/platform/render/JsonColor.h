#pragma once
// Colours in render data files, in the same notation as colour fields of components:
// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.

#include <nlohmann/json_fwd.hpp>

#include "platform/math/MathUtil.h"

namespace turf::render {

// Throws std::runtime_error on anything else.
Color colorFromJson(const nlohmann::json& v);

} // namespace turf::render
