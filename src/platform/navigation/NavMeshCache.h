#pragma once
// A built navigation mesh kept in a file beside its scene, so that the next load of the
// scene skips the build. The file holds the mesh's tiles as Detour laid them out, under
// a key: a hash of the static geometry, of the settings the mesh is built with and of the
// file's format. A file under another key, of another format, cut short or damaged is not
// used; the caller builds the mesh again and replaces the file. Writing goes to a
// temporary file first and then renames it, so a reader never sees half a file (tests
// that load the same scene at once share one cache safely).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSettings.h"

namespace turf {

class NavMeshCache {
public:
    // The cache file of a scene file: `scenes/Play.json` keeps its mesh in
    // `scenes/Play.navmesh`. Nothing for a scene that is not a file on disk.
    static std::optional<std::filesystem::path> fileFor(const std::string& sceneFile);
    // The key of a mesh built by NavMeshBuilder(settings) from these triangles.
    static std::uint64_t keyOf(const std::vector<Vec3>& vertices, const std::vector<int>& triangles,
                               const NavigationSettings& settings);

    NavMeshCache(std::filesystem::path file, std::uint64_t key) : file_(std::move(file)), key_(key) {}
    const std::filesystem::path& file() const { return file_; }

    // The stored mesh, when the file holds one under this key; null otherwise.
    std::unique_ptr<NavMesh> read(const NavigationSettings& settings) const;
    // Stores `mesh` under this key. False, with the reason in `error`, when the file
    // cannot be written (a read-only folder, a full disk).
    bool write(const NavMesh& mesh, std::string& error) const;

private:
    std::filesystem::path file_;
    std::uint64_t key_;
};

} // namespace turf
