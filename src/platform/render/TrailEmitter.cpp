/*
 * Records where the object has been as a list of timed points, oldest first, and works out the
 * ribbon's width and colour for a given age. Each late update drops expired points before it adds
 * a new one.
 */
#include "platform/render/TrailEmitter.h"

#include <algorithm>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace turf {

void TrailEmitter::onEnable() {
    RenderWorld::join(*this);
}

void TrailEmitter::onDisable() {
    RenderWorld::leave(*this);
}

void TrailEmitter::setEmitting(bool v) {
    if (emitting_ && !v) {
        // Latched at the moment of switching off, so going off and on again between two late
        // updates still parts the ribbon.
        breakPending_ = true;
    }
    emitting_ = v;
}

float TrailEmitter::ageFraction(const Point& p) const {
    if (lifetime <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>((time().time() - p.birth) / lifetime), 0.0f, 1.0f);
}

float TrailEmitter::widthAt(float t) const {
    const float end = endWidth < 0 ? width : endWidth;
    // With width 0.2 and endWidth 0, t = 0.25 gives 0.15.
    return width + (end - width) * t;
}

Color TrailEmitter::colorAt(float t) const {
    const Color end = endColor.a < 0 ? Color{color.r, color.g, color.b, 0.0f} : endColor;
    return {color.r + (end.r - color.r) * t, color.g + (end.g - color.g) * t, color.b + (end.b - color.b) * t,
            color.a + (end.a - color.a) * t};
}

void TrailEmitter::onLateUpdate() {
    const double now = time().time();
    const double keep = std::max(lifetime, 0.0f);
    // Points are appended in time order, so the expired ones sit together at the front. A lifetime
    // of 0 or less clears them all.
    const auto firstAlive =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.birth < keep; });
    points_.erase(points_.begin(), firstAlive);
    if (!points_.empty()) {
        points_.front().startsRibbon = true;
    }
    if (!emitting_) {
        return;
    }
    const Transform& t = transform();
    const Vec3 position = t.position();
    // An empty list or a pending break adds a point even if the object has not moved.
    const bool farEnough =
        points_.empty() || breakPending_ ||
        glm::length(position - points_.back().position) >= std::max(minVertexDistance, 1e-4f);
    if (farEnough) {
        points_.push_back({position, t.right(), now, points_.empty() || breakPending_});
        breakPending_ = false;
    }
}

} // namespace turf
