/*
 * Advances a fill bar by elapsed time until it is full, then leaves it alone.
 */
#include "game/presentation/LoadingProgress.h"

#include <algorithm>

#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace turf {

void LoadingProgress::onStart() {
    if (Image* image = bar.get()) {
        image->setFillAmount(0);
    }
}

void LoadingProgress::onUpdate() {
    Image* image = bar.get();
    if (image == nullptr || image->fillAmount() >= 1) {
        return;
    }
    _elapsed += time().deltaTime();
    // With a duration of 2, 0.5 seconds give 0.25; a duration of zero or less fills the bar at
    // once.
    image->setFillAmount(duration > 0 ? std::min(1.0f, _elapsed / duration) : 1.0f);
}

} // namespace turf
