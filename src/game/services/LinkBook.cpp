/*
 * Reads the link file into a map and checks it against Restart::kLinkHandlers in both directions.
 * Each entry must name a known handler, and each handler must have an entry. Either failure
 * throws, so a returned book answers for the whole table.
 */
#include "game/services/LinkBook.h"

#include <stdexcept>

#include "game/services/Restart.h"
#include "platform/base/WebAddress.h"
#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {
bool isLinkHandler(const std::string& name) {
    for (const Restart::LinkHandler& h : Restart::kLinkHandlers) {
        if (name == h.handler) {
            return true;
        }
    }
    return false;
}
} // namespace

std::shared_ptr<LinkBook> LinkBook::loadFile(const std::string& path) {
    const nlohmann::json doc = readJsonFile(path);
    if (!doc.is_object()) {
        throw std::runtime_error("expected an object of link handler names and addresses");
    }
    auto book = std::make_shared<LinkBook>();
    for (const auto& [handler, address] : doc.items()) {
        if (!isLinkHandler(handler)) {
            throw std::runtime_error("'" + handler + "' is no link button");
        }
        // The type is tested first because get<std::string>() on another kind of value throws the
        // JSON library's own error, which would not name the handler.
        if (!address.is_string() || !isWebAddress(address.get<std::string>())) {
            throw std::runtime_error("link '" + handler + "': " + address.dump() +
                                     " is not an http or https address");
        }
        book->addresses_[handler] = address.get<std::string>();
    }
    // The loop above sees only what the file holds, so a handler left out is found here.
    for (const Restart::LinkHandler& h : Restart::kLinkHandlers) {
        if (!book->addresses_.contains(h.handler)) {
            throw std::runtime_error("no address for link '" + std::string(h.handler) + "'");
        }
    }
    return book;
}

std::string LinkBook::address(const std::string& handler) const {
    const auto it = addresses_.find(handler);
    return it != addresses_.end() ? it->second : std::string();
}

} // namespace turf
