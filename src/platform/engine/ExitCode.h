#pragma once

namespace turf::exit_code {

// What the `turf` executable returns, so that scripts can tell a typo from a bug.
constexpr int ok = 0;       // the run ended normally, or --help was shown
constexpr int internal = 1; // an unexpected failure inside the game or engine
constexpr int startup = 2;  // bad option, value or file, unusable save folder, bad scene data

} // namespace turf::exit_code
