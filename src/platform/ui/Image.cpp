/*
 * Limits the fill amount to 0–1, storing 0 for NaN, which ordinary comparisons cannot clamp.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/math/MathUtil.h"

namespace turf {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : math::clamp01(amount);
}

} // namespace turf
