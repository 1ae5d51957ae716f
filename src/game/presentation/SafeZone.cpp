/*
 * Turns the screen's safe area from pixels into anchor fractions for the panel on the same object.
 */
#include "game/presentation/SafeZone.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace turf {

void SafeZone::onStart() {
    UpdateSafeArea();
}

void SafeZone::UpdateSafeArea() {
    RectTransform* rect = getComponent<RectTransform>();
    const Screen& screen = runtime().screen();
    if (rect == nullptr || screen.width() <= 0 || screen.height() <= 0) {
        return;
    }
    const Screen::Rect safe = screen.safeArea();
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    // On a screen 2400 wide with a safe area from x 90 and 2220 wide, the anchors run from 0.0375
    // to 0.9625.
    rect->setAnchorMin({safe.x / w, safe.y / h});
    rect->setAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

} // namespace turf
