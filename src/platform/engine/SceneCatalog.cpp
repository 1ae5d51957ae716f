/*
 * Maps a scene name or path to a file, and lists the known names by scanning the scenes folder.
 */
#include "platform/engine/SceneCatalog.h"

#include <algorithm>
#include <system_error>

namespace turf {

SceneCatalog::SceneCatalog(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {}

bool SceneCatalog::isPath(const std::string& nameOrPath) {
    return nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json");
}

std::filesystem::path SceneCatalog::fileOf(const std::string& nameOrPath) const {
    if (isPath(nameOrPath)) {
        // A relative path is therefore resolved against the working directory, not the asset
        // folder.
        return nameOrPath;
    }
    return folder() / (nameOrPath + ".json");
}

std::vector<std::string> SceneCatalog::names() const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened sets error and yields an end iterator, so the loop is
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace turf
