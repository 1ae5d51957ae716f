/*
 * Converts the label's canvas-unit settings to pixels and hands them to TextLayout::build().
 * layout() takes scale and box from the element's current placement; layoutAt() lets the caller
 * choose them.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace turf {

Font* Text::font() const {
    return Font::defaultFont();
}

TextLayout Text::layout() const {
    const UiPlacement p = RectTransform::placementOf(gameObject());
    return layoutAt(p.verticalScale(), p.size());
}

TextLayout Text::layoutAt(float pixelsPerUnit, Vec2 box) const {
    Font* f = font();
    if (f == nullptr || pixelsPerUnit <= 0.0f) {
        return {};
    }
    TextLayout::Options o;
    // Size 34 at scale 0.5 gives 17 pixels. Tiny scales stop at 1, since 14 at 0.02 would round to
    // 0.
    o.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerUnit)));
    o.box = box * pixelsPerUnit;
    o.alignment = alignment_;
    o.wrap = wrap_;
    o.lineSpacing = lineSpacing_;
    return TextLayout::build(*f, text_, o);
}

} // namespace turf
