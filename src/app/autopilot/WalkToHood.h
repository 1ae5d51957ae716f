#pragma once

#include <string>
#include <vector>

#include "app/autopilot/AutopilotTask.h"
#include "platform/math/MathUtil.h"
#include "platform/scene/Ref.h"

namespace turf {

class HoodBehaviour;
class HoodsController;

// Walks the navigation mesh to the nearest hood still to be captured and waits in its
// plaza for the enemies; counts the captures it sees on the way.
class WalkToHood final : public AutopilotTask {
public:
    bool step(PilotFrame& frame) override;
    void sceneChanged() override { path_.clear(); }
    int captures() const { return captures_; }
    // The uncaptured hood nearest to `from`, or null.
    static HoodBehaviour* pickHood(const HoodsController* hoods, const Vec3& from);

private:
    Vec3 nextCorner(PilotFrame& frame, const Vec3& at, const Vec3& goal);

    double nextPlan_ = 0;
    std::vector<Vec3> path_;
    std::size_t corner_ = 0;
    std::string hood_;
    Ref<HoodBehaviour> target_; // the hood walked to, so only its capture is counted
    int captures_ = 0;
    // Set once the target's fight was seen: a stored capture restored after the hood was
    // picked turns it captured too, and that is not one of this run's captures.
    bool targetFought_ = false;
    bool waiting_ = false;
    Vec3 progressMark_{0.0f};
    double progressTime_ = 0;
};

} // namespace turf
