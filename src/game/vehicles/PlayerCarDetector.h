#pragma once

#include "platform/scene/Component.h"

namespace turf {

class RavoltCarController;

// Tells whether the player stands close enough to the scene's car to get in.
class PlayerCarDetector : public Behaviour {
public:
    // Strictly closer than this (world units) the car is in reach.
    static constexpr float kReach = 6.0f;

    Ref<RavoltCarController> _car;

    // The car in reach, or empty; refreshed every frame while detecting.
    const Ref<RavoltCarController>& CarController() const { return _carController; }

    void onUpdate() override;
    void OnCarEnter();
    void OnCarExit() { _canDetect = true; }

private:
    Ref<RavoltCarController> _carController;
    bool _canDetect = true;
};

} // namespace turf
