#pragma once
// The rectangle of a UI element inside its parent's rectangle (the parent's
// RectTransform, or the canvas). Anchors are fractions of the parent rectangle; with
// both anchors equal the element has the fixed size sizeDelta, otherwise it stretches
// between the anchors and sizeDelta is added to that span. anchoredPosition puts the
// pivot relative to the anchors' reference point (the anchors' span at the pivot's
// fraction). All lengths are canvas units. The object's Transform local scale and
// rotation scale and turn the element about its pivot; the Transform's position is not
// used for layout (use anchoredPosition or setLocalPosition).
//
// An object under a canvas without a RectTransform fills its parent's rectangle.

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiPlacement.h"
#include "platform/ui/UiRect.h"

namespace turf {

class RectTransform final : public Component {
public:
    struct Layout {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 sizeDelta{100.0f};
        Vec2 anchoredPosition{0.0f};
    };

    Vec2 anchorMin() const { return layout_.anchorMin; }
    void setAnchorMin(Vec2 v) { layout_.anchorMin = v; }
    Vec2 anchorMax() const { return layout_.anchorMax; }
    void setAnchorMax(Vec2 v) { layout_.anchorMax = v; }
    Vec2 pivot() const { return layout_.pivot; }
    void setPivot(Vec2 v) { layout_.pivot = v; }
    Vec2 sizeDelta() const { return layout_.sizeDelta; }
    void setSizeDelta(Vec2 v) { layout_.sizeDelta = v; }
    Vec2 anchoredPosition() const { return layout_.anchoredPosition; }
    void setAnchoredPosition(Vec2 v) { layout_.anchoredPosition = v; }
    const Layout& layout() const { return layout_; }

    // The pivot's position relative to the parent rectangle's pivot, in the parent's
    // units (x, y); z is the Transform's local z. Setting it moves anchoredPosition.
    Vec3 localPosition() const;
    void setLocalPosition(const Vec3& p);

    // The rectangle in its own space: lower-left corner relative to the pivot, and size.
    UiRect rect() const;
    UiPlacement placement() const;
    // Bounding box on the screen, pixels from the bottom left.
    UiRect screenRect() const { return placement().screenRect(); }

    // Where any object sits: a root canvas covers the screen, an element follows its
    // RectTransform, a plain object fills its parent.
    static UiPlacement placementOf(const GameObject& object);
    // One element inside its parent's placement.
    static UiPlacement place(const Layout& layout, const Transform& transform, const UiPlacement& parent);
    // What an object without a RectTransform uses.
    static Layout fillParent();

private:
    UiPlacement parentPlacement() const;

    Layout layout_;
};

} // namespace turf
