#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace turf {

// The scene files of an asset folder. A scene name stands for
// `<assets>/scenes/<name>.json`; text with a '/' or ending in ".json" is a path to a
// scene file, taken as it stands.
class SceneCatalog {
public:
    explicit SceneCatalog(std::filesystem::path assetRoot);

    static bool isPath(const std::string& nameOrPath);
    std::filesystem::path folder() const { return assetRoot_ / "scenes"; }
    std::filesystem::path fileOf(const std::string& nameOrPath) const;
    // Names of the scene files present, sorted; empty when the folder is missing.
    std::vector<std::string> names() const;

private:
    std::filesystem::path assetRoot_;
};

} // namespace turf
