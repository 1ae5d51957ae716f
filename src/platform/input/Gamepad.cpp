/*
 * Translates pad button and axis names into the forms the input code works with: prefixed key
 * names for buttons and enum values for axes. The lookups walk two fixed tables and compare
 * through sameText, so letter case does not matter.
 */
#include "platform/input/Gamepad.h"

#include <array>
#include <cctype>

namespace turf::gamepad {

namespace {
constexpr std::string_view kPrefix = "Gamepad ";
constexpr std::array<std::string_view, 15> kButtons = {"a",
                                                       "b",
                                                       "x",
                                                       "y",
                                                       "back",
                                                       "guide",
                                                       "start",
                                                       "leftstick",
                                                       "rightstick",
                                                       "leftshoulder",
                                                       "rightshoulder",
                                                       "dpup",
                                                       "dpdown",
                                                       "dpleft",
                                                       "dpright"};
// The order must match GamepadAxis, because axisNamed casts the index found here to the enum:
// "righty" at index 3 becomes RightY.
constexpr std::array<std::string_view, kGamepadAxisCount> kAxes = {"leftx",  "lefty",       "rightx",
                                                                   "righty", "lefttrigger", "righttrigger"};

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, so each char is made unsigned
        // first.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}
} // namespace

std::string keyName(std::string_view button) {
    // The button is neither checked against kButtons nor lowercased.
    std::string name(kPrefix);
    name += button;
    return name;
}

bool isPadKey(std::string_view keyName) {
    // At least one character must follow the prefix. The rest is not looked up in kButtons, so
    // axes held as buttons, such as "Gamepad lefttrigger", count as pad keys too.
    return keyName.size() > kPrefix.size() && sameText(keyName.substr(0, kPrefix.size()), kPrefix);
}

bool isButtonName(std::string_view button) {
    for (std::string_view b : kButtons) {
        if (sameText(b, button)) {
            return true;
        }
    }
    return false;
}

std::optional<GamepadAxis> axisNamed(std::string_view name) {
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
        if (sameText(kAxes[i], name)) {
            return static_cast<GamepadAxis>(i);
        }
    }
    return std::nullopt;
}

} // namespace turf::gamepad
