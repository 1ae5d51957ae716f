#pragma once

#include "app/autopilot/AutopilotTask.h"

namespace turf {

// Turns to the nearest living enemy within reach of sight, walks up to it and punches it,
// standing still for each punch (punches are refused while walking).
class FightNearestEnemy final : public AutopilotTask {
public:
    bool step(PilotFrame& frame) override;
    int punches() const { return punches_; }

private:
    double nextPunch_ = 0;
    int punches_ = 0;
    bool fighting_ = false;
};

} // namespace turf
