/*
 * Passes the mesh build's request for input triangles on to the scene's physics world, which
 * gathers them.
 */
#include "platform/navigation/StaticGeometry.h"

#include "platform/physics/PhysicsWorld.h"

namespace turf {

void collectStaticGeometry(const Scene& scene, std::vector<Vec3>& vertices, std::vector<int>& triangles) {
    if (const PhysicsWorld* physics = PhysicsWorld::find(scene)) {
        physics->collectStaticGeometry(vertices, triangles);
    }
}

} // namespace turf
