#pragma once

#include "app/autopilot/AutopilotTask.h"

namespace turf {

// Gives the review dialog five stars when it shows; nothing behind it can be pressed.
class AnswerReview final : public AutopilotTask {
public:
    bool step(PilotFrame& frame) override;

private:
    double tappedAt_ = -1;
};

} // namespace turf
