/*
 * Turns a collider's shape description into a Bullet shape of workable size, and gives its volume.
 */
#include "platform/physics/detail/BulletShapes.h"

#include "platform/physics/detail/BulletMath.h"

namespace turf::detail {

namespace {
constexpr float kBoxMargin = 0.04f;
} // namespace

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s) {
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        const Vec3 h = glm::max(s.halfExtents, Vec3(kMinExtent));
        auto box = std::make_unique<btBoxShape>(toBt(h));
        fitMargin(*box, h);
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(glm::max(s.radius, kMinExtent));
    case ColliderShape::Kind::Capsule: {
        const float r = glm::max(s.radius, kMinExtent);
        // Bullet's capsule height leaves out the round ends: height 2 with radius 0.5 gives a
        // straight part of 1. A capsule shorter than its diameter becomes a sphere.
        const float straight = glm::max(0.0f, s.height - 2.0f * r);
        if (s.axis == 0) {
            return std::make_unique<btCapsuleShapeX>(r, straight);
        }
        if (s.axis == 2) {
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        }
        return std::make_unique<btCapsuleShape>(r, straight);
    }
    }
    return nullptr;
}

void fitMargin(btBoxShape& box, const Vec3& h) {
    // At most half of the smallest half extent: a box with half extents (1, 0.05, 1) gets 0.025,
    // one with (1, 1, 1) gets 0.04.
    box.setMargin(glm::min(kBoxMargin, 0.5f * glm::min(h.x, glm::min(h.y, h.z))));
}

float volumeOf(const ColliderShape& s) {
    constexpr float kPi = 3.14159265f;
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ColliderShape::Kind::Sphere:
        return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
    case ColliderShape::Kind::Capsule:
        // Cylinder plus two half spheres, with the base area factored out.
        return kPi * s.radius * s.radius *
               (glm::max(0.0f, s.height - 2.0f * s.radius) + 4.0f / 3.0f * s.radius);
    }
    return 0.0f;
}

} // namespace turf::detail
