#include "app/autopilot/WatchAdvertisement.h"

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

bool WatchAdvertisement::step(PilotFrame& frame) {
    AdOverlay* overlay = frame.adOverlay;
    if (overlay == nullptr || !overlay->advertisementShown()) {
        return false;
    }
    frame.hands.releaseAll();
    frame.narration.say("watching an advertisement");
    const Text* countdown = overlay->countdownText();
    const bool ended = countdown == nullptr || !countdown->gameObject().activeSelf();
    Button* close = overlay->closeButton();
    // Closed only once it has run out, so a rewarded one is paid; a tap needs a moment.
    if (ended && close != nullptr && frame.now - closedAt_ > 0.5) {
        frame.hands.tap(close->gameObject());
        closedAt_ = frame.now;
    }
    return true;
}

} // namespace turf
