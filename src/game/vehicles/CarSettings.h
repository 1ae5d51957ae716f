#pragma once

#include "platform/math/MathUtil.h"

namespace turf {

// A car's tuning as one record, for RavoltCarController::SetUpCarSettings.
struct CarSettings {
    int MaxSpeed = 290;
    int MaxReverseSpeed = 45;
    int AccelerationMultiplier = 2;
    int MaxSteeringAngle = 27;
    int SteeringSpeed = 1;
    int BrakeForce = 350;
    int DecelerationMultiplier = 2;
    Vec3 ColliderCenter{0.0f};
    Vec3 ColliderSize{1.0f};
    int Weight = 1000;
};

} // namespace turf
