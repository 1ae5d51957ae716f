#pragma once
// Registers the physics module: the collider and rigid body components with their
// scene-file fields, and a PhysicsWorld for every scene, set up from the scene file's
// "settings": { "physics": { "gravity": [0, -9.81, 0], "queriesHitTriggers": true } }.
//
// Scene-file component fields:
//   BoxCollider       isTrigger, center, size
//   SphereCollider    isTrigger, center, radius
//   CapsuleCollider   isTrigger, center, radius, height, direction (0 = X, 1 = Y, 2 = Z)
//   Rigidbody         mass, isKinematic, useGravity, drag, angularDrag, freezeRotation,
//                     freezePositionAxes, freezeRotationAxes ([x, y, z], non-zero freezes),
//                     centerOfMass, velocity, angularVelocity
//   BoxCollider2D     isTrigger, offset, size
//   CircleCollider2D  isTrigger, offset, radius

#include "platform/di/Registration.h"

namespace turf {

void registerPhysics(Registration& registration);

} // namespace turf
