#pragma once

#include <string>
#include <string_view>

namespace turf::utf8 {

// The code points of UTF-8 text. Malformed bytes become U+FFFD each.
std::u32string decode(std::string_view text);

} // namespace turf::utf8
