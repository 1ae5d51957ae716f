#pragma once
// What every fuzz target shares: the entry point libFuzzer calls, and the rule that a
// loader may refuse data only with its own error. Any other exception escaping is a
// finding: the game would stop with "internal error" (exit 1) instead of naming the fault.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace turf::fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void unexpected(const std::exception& e) {
    std::fprintf(stderr, "escaped the loader: %s\n", e.what());
    std::abort();
}

} // namespace turf::fuzz
