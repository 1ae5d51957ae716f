#pragma once
// Builds a navigation mesh from a soup of world-space triangles (three vertex indices
// each), sized for the agent of the settings. The walkable surface is cut into square
// tiles so that large worlds stay within the limits of one tile and a build stays fast.

#include <memory>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSettings.h"

namespace turf {

class NavMeshBuilder {
public:
    static constexpr int kDefaultTileCells = 128;

    // `tileCells`: the side of one tile in cells of settings.cellSize.
    explicit NavMeshBuilder(NavigationSettings settings, int tileCells = kDefaultTileCells);

    // Either winding counts: a triangle is walkable on its upper side when it leans at
    // most agentMaxSlope from horizontal. Triangles with an index out of range are
    // skipped with a warning. Null when nothing is walkable.
    std::unique_ptr<NavMesh> build(const std::vector<Vec3>& vertices,
                                   const std::vector<int>& triangles) const;

private:
    NavigationSettings settings_;
    int tileCells_;
};

} // namespace turf
