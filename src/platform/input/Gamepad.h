#pragma once
// The gamepad as the game sees it: one pad at a time (the last one used), its buttons
// held as keys named "Gamepad <button>" ("Gamepad a", "Gamepad start"; compared without case like every key),
// so anything that takes key names takes pad buttons too, and its six axes as values.
//
// Button and axis names are the game controller database's: a, b, x, y, back, guide,
// start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft,
// dpright; leftx, lefty, rightx, righty (−1…1, y positive downward), lefttrigger,
// righttrigger (0…1).

#include <optional>
#include <string>
#include <string_view>

namespace turf {

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
constexpr int kGamepadAxisCount = 6;

namespace gamepad {
// "Gamepad a" for "a": the key name a pad button is held under.
std::string keyName(std::string_view button);
// Whether a key name is a pad button's.
bool isPadKey(std::string_view keyName);
// True for the button names listed above.
bool isButtonName(std::string_view button);
std::optional<GamepadAxis> axisNamed(std::string_view name);
} // namespace gamepad

} // namespace turf
