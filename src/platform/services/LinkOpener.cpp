/*
 * Checks the address before looking for an opener, so a bad one is refused in headless runs too; a
 * merely logged address counts as opened.
 */
#include "platform/services/LinkOpener.h"

#include "platform/base/Log.h"
#include "platform/base/WebAddress.h"

namespace turf {

bool LinkOpener::open(const std::string& address) const {
    if (!isWebAddress(address)) {
        log::warning("link refused: '" + address + "' is not an http or https address");
        return false;
    }
    if (!system_) {
        log::info("link: " + address + " (not opened without a window)");
        return true;
    }
    return system_(address);
}

} // namespace turf
