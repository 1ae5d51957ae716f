/*
 * Tests two 2D shapes for overlap, by squared distances where a circle is involved and by looking
 * for a separating axis between boxes.
 */
#include "platform/physics/detail/Overlap2D.h"

#include <utility>

namespace turf::detail {

namespace {

Vec2 perpendicular(const Vec2& v) {
    return {-v.y, v.x};
}

bool circleBox(const ColliderShape2D& circle, const ColliderShape2D& box) {
    const Vec2 d = circle.center - box.center;
    const Vec2 local{glm::dot(d, box.axisX), glm::dot(d, perpendicular(box.axisX))};
    // The box's point closest to the circle's centre. A centre inside the box is its own nearest
    // point, so the distance is zero and the shapes overlap.
    const Vec2 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return math::sqrMagnitude(local - nearest) <= circle.radius * circle.radius;
}

// Half the box's width along a unit axis.
float reach(const ColliderShape2D& box, const Vec2& axis) {
    // A square with half extents of 1, turned by 45 degrees, reaches 0.707 + 0.707 = 1.414 along
    // x.
    return box.halfExtents.x * glm::abs(glm::dot(box.axisX, axis)) +
           box.halfExtents.y * glm::abs(glm::dot(perpendicular(box.axisX), axis));
}

bool boxBox(const ColliderShape2D& a, const ColliderShape2D& b) {
    const Vec2 d = b.center - a.center;
    // Two boxes are apart exactly when some edge normal separates them; opposite edges share one,
    // so two per box are enough.
    const Vec2 axes[] = {a.axisX, perpendicular(a.axisX), b.axisX, perpendicular(b.axisX)};
    for (const Vec2& axis : axes) {
        if (glm::abs(glm::dot(d, axis)) > reach(a, axis) + reach(b, axis)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool overlaps(const ColliderShape2D& a, const ColliderShape2D& b) {
    using Kind = ColliderShape2D::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const float r = a.radius + b.radius;
        return math::sqrMagnitude(a.center - b.center) <= r * r;
    }
    if (a.kind == Kind::Circle) {
        return circleBox(a, b);
    }
    if (b.kind == Kind::Circle) {
        return circleBox(b, a);
    }
    return boxBox(a, b);
}

} // namespace turf::detail
