#pragma once

#include <string>

namespace turf {

// A float as a player reads it: the shortest decimal that gives the value back, without
// an exponent or trailing zeros ("30", "2.5", "62.5", "0.1"). NaN and infinities read
// "NaN", "Infinity" and "-Infinity".
std::string floatText(float value);

} // namespace turf
