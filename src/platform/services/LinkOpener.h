#pragma once

#include <functional>
#include <string>

namespace turf {

// Opens web addresses for the game. Only http and https addresses are handed on, and only
// to the given system opener (the window's browser call), never to a shell; any other
// address is refused with a warning. Without a system opener (headless runs) an accepted
// address is only logged. The engine owns it for the whole run; scenes reach it through
// the runtime.
class LinkOpener {
public:
    using SystemOpener = std::function<bool(const std::string& address)>;

    explicit LinkOpener(SystemOpener system = {}) : system_(std::move(system)) {}

    // False when the address was refused or could not be opened.
    bool open(const std::string& address) const;

private:
    SystemOpener system_;
};

} // namespace turf
