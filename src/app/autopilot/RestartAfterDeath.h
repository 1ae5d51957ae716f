#pragma once

#include "app/autopilot/AutopilotTask.h"

namespace turf {

class FightNearestEnemy;

// After a death: lets go of everything, waits a moment for the death screen and presses
// its restart button once.
class RestartAfterDeath final : public AutopilotTask {
public:
    // The fight is asked how many punches were thrown, for the log line.
    explicit RestartAfterDeath(const FightNearestEnemy& fight) : fight_(&fight) {}
    bool step(PilotFrame& frame) override;

private:
    const FightNearestEnemy* fight_;
    double deathSeen_ = -1;
    bool restartPressed_ = false;
};

} // namespace turf
