/*
 * Counts a timer down by frame time and moves on to the next picture when it has run out.
 */
#include "game/services/CrossShow.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace turf {

void CrossShow::onCreate() {
    _image = gameObject().getComponent<Image>();
}

void CrossShow::onUpdate() {
    Image* image = _image.get();
    if (image == nullptr || _promos.empty()) {
        return;
    }
    if (_timer > 0) {
        _timer -= time().deltaTime();
        return;
    }
    // The index moves before the picture is set: three pictures show as 1, 2, 0, and a single one
    // wraps to 0.
    ++_promosCount;
    if (_promosCount >= static_cast<int>(_promos.size())) {
        _promosCount = 0;
    }
    image->setSprite(_promos[static_cast<std::size_t>(_promosCount)]);
    _timer = showSeconds;
}

} // namespace turf
