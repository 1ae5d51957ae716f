#include "game/territory/Waypoint.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/core/CarBoardingChannel.h"
#include "game/player/PlayerMovement.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace turf {

void Waypoint::onCreate() {
    _characterCamera = Camera::main();
    _camera = _characterCamera;
    CarBoardingChannel::OnPlayerEnterCar.add(this, &Waypoint::OnCarEnter);
    CarBoardingChannel::OnPlayerExitCar.add(this, &Waypoint::OnCarExit);
    OnCarExit();
}

void Waypoint::onDestroy() {
    CarBoardingChannel::OnPlayerEnterCar.remove(this, &Waypoint::OnCarEnter);
    CarBoardingChannel::OnPlayerExitCar.remove(this, &Waypoint::OnCarExit);
}

void Waypoint::OnCarEnter(Transform* carTransform, Vec3 /*offset*/) {
    _targetTransform = carTransform;
}

void Waypoint::OnCarExit() {
    _targetTransform = _playerMovement ? &_playerMovement->transform() : nullptr;
}

void Waypoint::onUpdate() {
    if (!_pointerIconTransform) {
        return;
    }
    if (!_camera) {
        // The camera may be created after the hoods in the scene file; take it once it exists.
        _characterCamera = Camera::main();
        _camera = _characterCamera;
    }
    if (!_targetTransform || !_camera) {
        return;
    }
    const Vec3 from = _targetTransform->position();
    const Vec3 offset = transform().position() - from;
    const float distance = glm::length(offset);
    const Ray ray(from, offset);
    UpdateText(distance);

    // Only the side planes: the marker rides the screen's edge, whatever the depth.
    const auto planes = _camera->frustumPlanes();
    float nearest = std::numeric_limits<float>::infinity();
    int planeIndex = 0;
    for (int i = Camera::Left; i <= Camera::Top; ++i) {
        float enter = 0.0f;
        if (planes[static_cast<std::size_t>(i)].raycast(ray, enter) && enter < nearest) {
            nearest = enter;
            planeIndex = i;
        }
    }
    // A hood nearer than the edge of the view (or no edge crossed) gets the marker itself.
    nearest = std::clamp(nearest, 0.0f, distance);
    PlaceMarker(_camera->worldToScreenPoint(ray.getPoint(nearest)), GetIconRotation(planeIndex));
}

namespace {

// The screen box of a UI element and of everything drawn below it (the distance label).
UiRect subtreeScreenRect(const Transform& root) {
    UiRect box = RectTransform::placementOf(root.gameObject()).screenRect();
    for (const Transform* child : root.children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        const UiRect c = subtreeScreenRect(*child);
        const Vec2 lo = glm::min(box.min(), c.min());
        const Vec2 hi = glm::max(box.max(), c.max());
        box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return box;
}

// How far a box must move to lie within `bounds` (as far as it fits).
Vec2 shiftInto(const UiRect& box, const UiRect& bounds) {
    Vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float below = bounds.min()[axis] - box.min()[axis];
        const float above = box.max()[axis] - bounds.max()[axis];
        shift[axis] = below > 0.0f ? below : (above > 0.0f ? -above : 0.0f);
    }
    return shift;
}

} // namespace

void Waypoint::PlaceMarker(const Vec3& screenPoint, const Quat& rotation) {
    Transform& marker = *_pointerIconTransform;
    marker.setLocalRotation(rotation);
    if (_distanceText) {
        // The label rides the marker on its inner side; only the arrow turns.
        _distanceText->transform().setRotation(math::identity());
    }
    RectTransform* rect = marker.gameObject().getComponent<RectTransform>();
    if (rect == nullptr) {
        marker.setPosition(screenPoint);
        return;
    }
    // UI layout ignores the transform's position, so the pixel is turned into the
    // parent's own space (canvas units, origin at its pivot) and set as the element's
    // local position; that holds for any canvas scale and any anchors of the marker.
    const Transform* parent = marker.parent();
    const UiPlacement outer = parent != nullptr ? RectTransform::placementOf(parent->gameObject())
                                                : Canvas::screenPlacement(runtime().screen());
    const auto moveTo = [&](Vec2 pixel) {
        Vec2 local;
        if (outer.localPoint(pixel, local)) {
            rect->setLocalPosition({local.x, local.y, screenPoint.z});
        }
    };
    const Vec2 pixel(screenPoint.x, screenPoint.y);
    moveTo(pixel);
    // At the edge of the view the marker and its label would hang half off the panel
    // they sit in (the safe area): pull them in until they are wholly on it.
    const Vec2 shift = shiftInto(subtreeScreenRect(marker), outer.screenRect());
    if (shift != Vec2(0.0f)) {
        moveTo(pixel + shift);
    }
}

void Waypoint::UpdateText(float distance) {
    if (_distanceText) {
        _distanceText->setText(std::to_string(math::roundHalfEven(distance)) + "m");
    }
}

Quat Waypoint::GetIconRotation(int planeIndex) {
    // With the icon drawn pointing up, it points at the edge the line leaves through.
    switch (planeIndex) {
    case Camera::Left:
        return math::euler({0.0f, 0.0f, 90.0f});
    case Camera::Right:
        return math::euler({0.0f, 0.0f, -90.0f});
    case Camera::Bottom:
        return math::euler({0.0f, 0.0f, 180.0f});
    case Camera::Top:
        return math::euler({0.0f, 0.0f, 0.0f});
    default:
        return math::identity();
    }
}

} // namespace turf
