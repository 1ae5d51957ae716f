#pragma once
// Where the navigation mesh's input comes from: the world-space triangles of a scene's
// static, solid colliders.

#include <vector>

#include "platform/math/MathUtil.h"

namespace turf {

class Scene;

// Appends the triangles (three vertex indices each) of every static, non-trigger
// collider of the scene. Appends nothing when the scene has no physics world.
void collectStaticGeometry(const Scene& scene, std::vector<Vec3>& vertices, std::vector<int>& triangles);

} // namespace turf
