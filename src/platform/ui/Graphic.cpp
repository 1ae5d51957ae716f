/*
 * Limits a graphic's opacity to 0–1 and leaves its other colour channels alone.
 */
#include "platform/ui/Graphic.h"

#include "platform/math/MathUtil.h"

namespace turf {

void Graphic::setAlpha(float alpha) {
    color_.a = math::clamp01(alpha);
}

} // namespace turf
