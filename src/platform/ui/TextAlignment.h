/*
 * Names the nine text positions in a box and declares their parser.
 */
#pragma once

#include <optional>
#include <string_view>

namespace turf {

// Keep the order: TextLayout takes value % 3 as the column, so MiddleRight, 5, gives 2, right.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Scene-file names: "upper-left", "middle-center", "lower-right", ...
std::optional<TextAlignment> parseTextAlignment(std::string_view name);

} // namespace turf
