#pragma once

#include <vector>

#include "app/autopilot/AutopilotTask.h"
#include "platform/math/MathUtil.h"

namespace turf {

class PlayerUI_CarControls;
class RavoltCarController;

// Takes the car to a far hood: on foot with the next hood more than 80 m away and the car
// in reach, it taps GET IN; then it holds GAS and the steering buttons along the
// navigation path, and near the hood lets the car roll to a stop and taps GET OUT.
class DriveToHood final : public AutopilotTask {
public:
    static constexpr float kWorthDriving = 80.0f; // metres to the hood
    static constexpr float kGetOutAt = 30.0f;     // metres from the hood's centre

    bool step(PilotFrame& frame) override;
    void sceneChanged() override { path_.clear(); }

private:
    bool getIn(PilotFrame& frame, PlayerUI_CarControls& controls);
    bool drive(PilotFrame& frame, PlayerUI_CarControls& controls, RavoltCarController& car);
    void pedals(PilotFrame& frame, PlayerUI_CarControls& controls, bool gas, float turn);
    Vec3 nextCorner(PilotFrame& frame, const Vec3& at, const Vec3& goal);

    std::vector<Vec3> path_;
    std::size_t corner_ = 0;
    double nextPlan_ = 0;
    Vec3 last_{0.0f};
    float driven_ = 0.0f;
    bool stopping_ = false;
    Vec3 progressMark_{0.0f};
    double progressTime_ = 0;
};

} // namespace turf
