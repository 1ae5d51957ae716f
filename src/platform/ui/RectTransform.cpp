/*
 * Turns anchors, pivot and size delta into a rectangle and a matrix to the screen. placementOf()
 * climbs the parents to a root canvas or the top of the tree, then place() composes one element at
 * a time on the way back down. Nothing is cached, so each query walks the chain again and sees the
 * current layout and Transform values.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace turf {

namespace {

struct Anchoring {
    Vec2 size;
    Vec2 pivotPosition; // in the parent's own space
    Vec2 reference;     // the anchors' reference point in the parent's own space
};

// With a parent from (0, 0) to (1920, 1080), anchors (0, 1) and (1, 1), pivot (0.5, 1), delta
// (-80, 150) and position (0, -40): the size is (1840, 150), the reference (960, 1080) and the
// pivot lands at (960, 1040).
Anchoring anchor(const RectTransform::Layout& l, const UiPlacement& parent) {
    const Vec2 parentSize = parent.size();
    const Vec2 lo = parent.min + l.anchorMin * parentSize;
    const Vec2 hi = parent.min + l.anchorMax * parentSize;
    Anchoring a;
    a.size = (hi - lo) + l.sizeDelta;
    a.reference = lo + (hi - lo) * l.pivot;
    a.pivotPosition = a.reference + l.anchoredPosition;
    return a;
}

} // namespace

RectTransform::Layout RectTransform::fillParent() {
    Layout l;
    l.anchorMin = Vec2(0.0f);
    l.anchorMax = Vec2(1.0f);
    l.sizeDelta = Vec2(0.0f);
    return l;
}

UiPlacement RectTransform::place(const Layout& layout, const Transform& transform,
                                 const UiPlacement& parent) {
    const Anchoring a = anchor(layout, parent);
    const Quat& q = transform.localRotation();
    const Vec3 s = transform.localScale();
    // The rotated axes lose their z in the 2D matrix, so a turn out of the plane shows as
    // foreshortening: 60 degrees about y halves the width.
    const Vec3 xAxis = q * Vec3(s.x, 0.0f, 0.0f);
    const Vec3 yAxis = q * Vec3(0.0f, s.y, 0.0f);
    const glm::mat3 local(xAxis.x, xAxis.y, 0.0f, yAxis.x, yAxis.y, 0.0f, a.pivotPosition.x,
                          a.pivotPosition.y, 1.0f);
    UiPlacement p;
    p.toScreen = parent.toScreen * local;
    // The element's own origin is its pivot, which is why scale and rotation act about it. Size
    // (1840, 150) with pivot (0.5, 1) spans (-920, -150) to (920, 0).
    p.min = -layout.pivot * a.size;
    p.max = (Vec2(1.0f) - layout.pivot) * a.size;
    return p;
}

UiPlacement RectTransform::placementOf(const GameObject& object) {
    // A root canvas ends the climb. Any other canvas is placed like an ordinary element.
    if (const Canvas* canvas = object.getComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) {
        return canvas->placement();
    }
    const Transform* parent = object.transform().parent();
    const UiPlacement outer = parent != nullptr ? placementOf(parent->gameObject())
                                                : Canvas::screenPlacement(object.scene().runtime().screen());
    if (const RectTransform* rt = object.getComponent<RectTransform>()) {
        return place(rt->layout_, object.transform(), outer);
    }
    return place(fillParent(), object.transform(), outer);
}

UiPlacement RectTransform::parentPlacement() const {
    const Transform* parent = transform().parent();
    return parent != nullptr ? placementOf(parent->gameObject())
                             : Canvas::screenPlacement(runtime().screen());
}

UiPlacement RectTransform::placement() const {
    return placementOf(gameObject());
}

UiRect RectTransform::rect() const {
    const UiPlacement p = placement();
    return {p.min.x, p.min.y, p.size().x, p.size().y};
}

Vec3 RectTransform::localPosition() const {
    const UiPlacement parent = parentPlacement();
    const Vec2 xy = anchor(layout_, parent).pivotPosition;
    return {xy.x, xy.y, transform().localPosition().z};
}

void RectTransform::setLocalPosition(const Vec3& p) {
    const UiPlacement parent = parentPlacement();
    // The reference does not depend on anchoredPosition, so the old value has no influence: a
    // reference x of 960 and a wanted x of 1000 store 40. localPosition() then gives back the same
    // point.
    layout_.anchoredPosition = Vec2(p.x, p.y) - anchor(layout_, parent).reference;
    Vec3 local = transform().localPosition();
    local.z = p.z;
    transform().setLocalPosition(local);
}

} // namespace turf
