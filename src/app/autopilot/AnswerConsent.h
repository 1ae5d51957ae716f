#pragma once

#include "app/autopilot/AutopilotTask.h"

namespace turf {

// Reads the first-run consent dialog for a moment and accepts it.
class AnswerConsent final : public AutopilotTask {
public:
    bool step(PilotFrame& frame) override;

private:
    double seenAt_ = -1;
};

} // namespace turf
