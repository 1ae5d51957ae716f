#pragma once
// Registers the render components with their scene-file fields, the scene's render
// settings ("settings": { "render": { ... } }, see RenderSettings.h) and the loaders of
// mesh, material and render texture files.
//
// Components and fields:
//   MeshRenderer   mesh, material, color, transparent, unlit
//   Camera         fieldOfView, nearClipPlane, farClipPlane, orthographic, orthographicSize,
//                  clearColor, clearFlags ("color" | "depth" | "nothing"), depth,
//                  cullingMask, targetTexture
//   Light          color, intensity
//   ParticleSystem playOnAwake, loop, duration, emissionRate, burstCount, startLifetime,
//                  startSpeed, startSize, endSize, startColor, endColor, gravityModifier,
//                  simulationSpeed, maxParticles, simulationSpace ("world" | "local"),
//                  shape ("cone" | "sphere" | "box"), shapeAngle, shapeRadius, shapeSize,
//                  blend ("alpha" | "additive"), renderMode ("billboard" | "stretched"),
//                  lengthScale, velocityScale
//   TrailEmitter   emitting, time, width, endWidth, color, endColor, minVertexDistance,
//                  alignment ("view" | "local")
//   CameraRig      follow, lookAt, camera, shoulderOffset, lookAtOffset, positionDamping,
//                  rotationDamping

#include "platform/di/Registration.h"

namespace turf {

void registerRender(Registration& r);

} // namespace turf
