/*
 * Checks asset names as text and path parts, without touching the disk.
 */
#include "platform/scenefile/AssetLibrary.h"

#include <filesystem>

namespace turf {

std::optional<std::string> AssetLibrary::nameProblem(const std::string& name) {
    if (name.empty()) {
        return "an empty name";
    }
    if (name.find('\0') != std::string::npos) {
        return "a name may not hold a NUL byte";
    }
    const std::filesystem::path path(name);
    // The second test also refuses "/a" where a path without a drive does not count as absolute.
    if (path.is_absolute() || name.front() == '/') {
        return "names are relative to the asset folder; '" + name + "' is an absolute path";
    }
    for (const auto& part : path) {
        // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
        if (part == "..") {
            return "names stay inside the asset folder; '" + name + "' climbs out with '..'";
        }
    }
    return std::nullopt;
}

} // namespace turf
