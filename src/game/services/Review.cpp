#include "game/services/Review.h"

#include "platform/scene/Runtime.h"

namespace turf {

void Review::OnReview() {
    _reviewManager = runtime().reviews();
    if (_reviewManager == nullptr) {
        return;
    }
    ++_pending;
    // The answer may come after this scene is gone; it then falls on the floor.
    const Ref<Review> self = this;
    _reviewManager->requestReviewFlow([self](ReviewError error, ReviewInfo info) {
        if (Review* review = self.get()) {
            review->OnRequestDone(error, info);
        }
    });
}

void Review::OnRequestDone(ReviewError error, ReviewInfo info) {
    if (error != ReviewError::None || _reviewManager == nullptr) {
        --_pending;
        return;
    }
    _playReviewInfo = info;
    const Ref<Review> self = this;
    _reviewManager->launchReviewFlow(info, [self](ReviewError launchError) {
        if (Review* review = self.get()) {
            review->OnLaunchDone(launchError);
        }
    });
}

void Review::OnLaunchDone(ReviewError) {
    // Whether the flow showed anything is the store's business, not the game's.
    _playReviewInfo.reset();
    --_pending;
}

} // namespace turf
