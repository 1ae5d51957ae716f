#pragma once

#include "platform/ui/UiRect.h"

namespace turf {

class RectTransform;

// Puts `frame` over a rectangle of the screen (pixels from the bottom left), whatever
// canvas the rectangle's owner sits under: a highlight or an outline that follows an
// element of another panel. The frame's parent must not be rotated.
void placeFrameOver(RectTransform& frame, const UiRect& shown);

} // namespace turf
