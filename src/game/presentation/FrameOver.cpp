/*
 * Converts a screen rectangle into the anchored position and size of a frame under its own parent.
 */
#include "game/presentation/FrameOver.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace turf {

void placeFrameOver(RectTransform& frame, const UiRect& shown) {
    const Transform* parent = frame.transform().parent();
    if (parent == nullptr) {
        return;
    }
    const UiPlacement area = RectTransform::placementOf(parent->gameObject());
    // Pixels per canvas unit; a scale of zero or less falls back to 1 so the divisions below stay
    // valid.
    const float unit = area.verticalScale() > 0.0f ? area.verticalScale() : 1.0f;
    // With anchors and pivot all at the bottom left, the position is a plain offset from the
    // parent's corner. At 2 pixels per unit, a parent corner at (100, 100) and a rectangle from
    // (300, 200) to (500, 260) give size (100, 30) and position (100, 50).
    frame.setAnchorMin(Vec2(0.0f));
    frame.setAnchorMax(Vec2(0.0f));
    frame.setPivot(Vec2(0.0f));
    frame.setSizeDelta(shown.size() / unit);
    frame.setAnchoredPosition((shown.min() - area.screenRect().min()) / unit);
}

} // namespace turf
