/*
 * Maps the alignment names used in scene files to enum values by comparing against a fixed table.
 * The match is exact and case-sensitive: "middle-left" gives MiddleLeft, while "Middle-Left" or an
 * empty name gives nullopt, leaving the caller to choose a default or report an error.
 */
#include "platform/ui/TextAlignment.h"

#include <utility>

namespace turf {

std::optional<TextAlignment> parseTextAlignment(std::string_view name) {
    static constexpr std::pair<std::string_view, TextAlignment> kNames[] = {
        {"upper-left", TextAlignment::UpperLeft},       {"upper-center", TextAlignment::UpperCenter},
        {"upper-right", TextAlignment::UpperRight},     {"middle-left", TextAlignment::MiddleLeft},
        {"middle-center", TextAlignment::MiddleCenter}, {"middle-right", TextAlignment::MiddleRight},
        {"lower-left", TextAlignment::LowerLeft},       {"lower-center", TextAlignment::LowerCenter},
        {"lower-right", TextAlignment::LowerRight},
    };
    for (const auto& [n, a] : kNames) {
        if (n == name) {
            return a;
        }
    }
    return std::nullopt;
}

} // namespace turf
