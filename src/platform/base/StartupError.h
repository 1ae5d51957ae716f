#pragma once

#include <stdexcept>
#include <string>

namespace turf {

// A fault the player can fix before the game starts: a bad option or value, a scene or
// input file that cannot be read, a save folder that cannot be used. The message is one
// line that names the option or file and says what was expected; the executable prints
// it and stops with the start-up exit code.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace turf
