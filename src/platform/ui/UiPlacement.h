#pragma once
// Where a UI element sits on the screen: its rectangle in its own space (origin at its
// pivot, in canvas units) and the 2D affine map from that space to screen pixels
// (origin at the bottom left). Parents' scales and rotations are part of the map.

#include <glm/mat3x3.hpp>

#include "platform/math/MathUtil.h"
#include "platform/ui/UiRect.h"

namespace turf {

struct UiPlacement {
    glm::mat3 toScreen{1.0f};
    Vec2 min{0.0f}; // lower-left corner in own space
    Vec2 max{0.0f}; // upper-right corner in own space

    Vec2 size() const { return max - min; }
    Vec2 screenPoint(Vec2 local) const {
        const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
        return {p.x, p.y};
    }
    // The own-space point under a screen point; false when the map is degenerate
    // (an element scaled to zero covers nothing).
    bool localPoint(Vec2 screen, Vec2& local) const;
    bool contains(Vec2 screen) const;
    // Scaled to nothing along some axis: neither it nor anything under it covers a pixel.
    bool collapsed() const;
    // The corners in screen pixels: lower left, upper left, upper right, lower right.
    void screenCorners(Vec2 out[4]) const;
    // Bounding box in screen pixels.
    UiRect screenRect() const;
    // Screen pixels per own-space unit along the element's vertical axis.
    float verticalScale() const;
};

} // namespace turf
