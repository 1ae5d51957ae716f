#pragma once

#include <map>
#include <memory>
#include <string>

namespace turf {

// The game's outward addresses by the name of the button handler that opens each (this
// game's store page, the studio's other games, its developer page and channels), read
// from one data file. Every handler must have an http or https address; a file that
// misses one, names an unknown handler or holds another kind of address is refused when
// the scene loads.
class LinkBook {
public:
    // Throws std::runtime_error naming the handler at fault.
    static std::shared_ptr<LinkBook> loadFile(const std::string& path);

    // The address for `handler`; empty for a name that is no link handler.
    std::string address(const std::string& handler) const;

private:
    std::map<std::string, std::string> addresses_;
};

} // namespace turf
