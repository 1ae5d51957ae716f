#pragma once

#include <string_view>

namespace turf {

// True for an http:// or https:// address (either case) with something after the
// scheme and no blanks or control characters: the only addresses the game hands to the
// system's browser. Anything else (file:, javascript:, a command line) is refused.
bool isWebAddress(std::string_view address);

} // namespace turf
