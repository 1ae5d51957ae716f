#include "app/autopilot/AnswerConsent.h"

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "platform/services/AdOverlay.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
constexpr double kReadingTime = 1.0; // seconds
}

bool AnswerConsent::step(PilotFrame& frame) {
    AdOverlay* overlay = frame.adOverlay;
    Button* accept = overlay != nullptr ? overlay->acceptButton() : nullptr;
    if (accept == nullptr) {
        seenAt_ = -1;
        return false;
    }
    frame.hands.releaseAll();
    if (seenAt_ < 0) {
        seenAt_ = frame.now;
        frame.narration.say("reading the consent dialog");
    } else if (frame.now - seenAt_ > kReadingTime) {
        frame.hands.tap(accept->gameObject());
        frame.narration.say("accepted the consent dialog");
        seenAt_ = frame.now; // a tap takes a frame or two to land: do not tap again at once
    }
    return true;
}

} // namespace turf
