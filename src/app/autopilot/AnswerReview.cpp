/*
 * Taps the fifth star of the review dialog and keeps the frame from later tasks for as long as
 * that star's button is there.
 */
#include "app/autopilot/AnswerReview.h"

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/ReviewDialog.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
constexpr double kTapSettles = 0.5; // seconds for a tap to close the dialog
constexpr int kStars = 5;
} // namespace

bool AnswerReview::step(PilotFrame& frame) {
    ReviewDialog* dialog = frame.engine.reviewService().shownDialog();
    Button* star = dialog != nullptr ? dialog->starButton(kStars) : nullptr;
    if (star == nullptr) {
        return false;
    }
    frame.hands.releaseAll();
    // The start value of -1 lets the first tap go out at once. After a tap at 10.0 s the next
    // waits until past 10.5 s, in case the dialog is still closing.
    if (tappedAt_ < 0 || frame.now - tappedAt_ > kTapSettles) {
        frame.narration.say("the review dialog asks: " + std::to_string(kStars) + " stars");
        frame.hands.tap(star->gameObject());
        tappedAt_ = frame.now;
    }
    return true;
}

} // namespace turf
