#pragma once

#include <cstdint>

namespace turf {

// A set of physics layers (bit n = layer n, 0–31).
struct LayerMask {
    std::uint32_t value = 0;
    static constexpr LayerMask everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask of(int layer) { return {1u << layer}; }
    bool contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace turf
