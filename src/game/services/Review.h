#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/services/ReviewService.h"

namespace turf {

// Asks the store for a review when the game gives it reason to (a weapon bought). The
// store decides whether anything is shown; a request that fails ends without a word.
class Review : public Behaviour {
public:
    // The review component of the current scene; empty once that scene is gone.
    inline static Ref<Review> Instance;

    void onCreate() override { Instance = this; }

    void OnReview();

    // Requests started and not yet finished.
    int PendingRequests() const { return _pending; }

private:
    void OnRequestDone(ReviewError error, ReviewInfo info);
    void OnLaunchDone(ReviewError error);

    ReviewService* _reviewManager = nullptr;
    std::optional<ReviewInfo> _playReviewInfo; // kept until the flow it opens has finished
    int _pending = 0;
};

} // namespace turf
