#pragma once

#include <cstdint>

namespace turf {

// An agent's place in its scene's crowd. The crowd hands a freed place to the next
// agent that asks, so a handle also carries the generation of the place it was given:
// once the place changes hands, the old handle reads as empty.
struct NavAgentHandle {
    int index = -1;
    std::uint32_t generation = 0;
    bool isSet() const { return index >= 0; }
    bool operator==(const NavAgentHandle&) const = default;
};

} // namespace turf
