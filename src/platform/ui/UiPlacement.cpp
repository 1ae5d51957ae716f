/*
 * Maps between an element's own space and screen pixels. Hit tests go backwards through the
 * inverse map, so a rotated element is tested against its real shape and not its bounding box.
 */
#include "platform/ui/UiPlacement.h"

#include <algorithm>
#include <cmath>

namespace turf {

namespace {

// Compared with the map's area factor: scales of 0.001 by 0.001 give 1e-6 and still count, 1e-7 by
// 1e-7 give 1e-14 and do not.
constexpr float kCollapsedDeterminant = 1e-12f;

} // namespace

bool UiPlacement::collapsed() const {
    return std::fabs(glm::determinant(toScreen)) < kCollapsedDeterminant;
}

bool UiPlacement::localPoint(Vec2 screen, Vec2& local) const {
    // A collapsed map has no usable inverse; local is left untouched.
    if (collapsed()) {
        return false;
    }
    const glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
    local = {p.x, p.y};
    return true;
}

bool UiPlacement::contains(Vec2 screen) const {
    Vec2 p;
    if (!localPoint(screen, p)) {
        return false;
    }
    // A little slack so that points on a shared edge hit despite rounding.
    constexpr float kSlack = 1e-3f;
    return p.x >= min.x - kSlack && p.y >= min.y - kSlack && p.x <= max.x + kSlack && p.y <= max.y + kSlack;
}

void UiPlacement::screenCorners(Vec2 out[4]) const {
    out[0] = screenPoint(min);
    out[1] = screenPoint({min.x, max.y});
    out[2] = screenPoint(max);
    out[3] = screenPoint({max.x, min.y});
}

UiRect UiPlacement::screenRect() const {
    Vec2 c[4];
    screenCorners(c);
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float UiPlacement::verticalScale() const {
    // The second column is where one unit upwards lands, so its length ignores rotation: scale 2
    // turned by 90 degrees gives (-2, 0), length 2.
    return glm::length(glm::vec2(toScreen[1]));
}

} // namespace turf
