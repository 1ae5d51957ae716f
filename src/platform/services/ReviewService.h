#pragma once

#include <cstdint>
#include <functional>

#include "platform/services/ServiceWords.h"

namespace turf {

// Why a review request or launch ended without a flow.
enum class ReviewError {
    None,
    AlreadyAnswered, // the player gave an answer that stands
    NotNow,          // the service chose not to ask at this moment
    Busy,            // a review flow is already on screen
};

// What a successful request hands to the launch.
struct ReviewInfo {
    std::uint64_t id = 0;
};

// The store's in-app review. A request asks whether a review flow may run now; a launch
// with the request's answer runs it. Whether anything is shown is the service's decision.
// Both answer through their callback, on the main loop, possibly before they return. The
// engine owns the service for the whole run; scenes reach it through the runtime.
class ReviewService {
public:
    using RequestDone = std::function<void(ReviewError, ReviewInfo)>;
    using LaunchDone = std::function<void(ReviewError)>;

    virtual ~ReviewService() = default;
    virtual void requestReviewFlow(RequestDone done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
    // The words of a dialog the service draws itself, for the one showing and later ones.
    virtual void setWords(const ServiceWords& words) = 0;
};

} // namespace turf
