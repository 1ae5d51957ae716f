#pragma once

#include "app/autopilot/AutopilotTask.h"

namespace turf {

// At a payout: waits for a good multiplier under the pointer and presses the reward
// button once; when that brings no advertisement (the buttons lock) it takes the base
// amount through the exit button once that shows.
class PlayRoulette final : public AutopilotTask {
public:
    bool step(PilotFrame& frame) override;
    void sceneChanged() override { openedAt_ = -1; }

private:
    double openedAt_ = -1;
    double rewardPressedAt_ = -1;
    double exitPressedAt_ = -1;
};

} // namespace turf
