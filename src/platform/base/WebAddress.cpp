/*
 * Checks the scheme without regard to letter case, then scans the whole address for blanks and
 * control characters.
 */
#include "platform/base/WebAddress.h"

#include <cctype>

namespace turf {

namespace {
bool startsWithLowered(std::string_view text, std::string_view prefix) {
    if (text.size() <= prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

bool isWebAddress(std::string_view address) {
    if (!startsWithLowered(address, "http://") && !startsWithLowered(address, "https://")) {
        return false;
    }
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace turf
