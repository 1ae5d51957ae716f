#pragma once

#include "app/autopilot/AutopilotTask.h"

namespace turf {

// While an advertisement covers the screen: keeps its hands off and watches it to the end,
// then presses close (in a window nobody else would; headless it closes by itself).
class WatchAdvertisement final : public AutopilotTask {
public:
    bool step(PilotFrame& frame) override;

private:
    double closedAt_ = -1;
};

} // namespace turf
