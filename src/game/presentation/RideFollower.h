#pragma once

#include "platform/scene/Component.h"

namespace turf {

class FollowPosition;

// Points the FollowPosition on its object at the car while the player drives and back at
// the player after, so what hangs over the player (the rain) goes with the ride instead
// of staying over the empty parking spot.
class RideFollower : public Behaviour {
public:
    void onCreate() override;
    void onDestroy() override;

private:
    void OnEnterCar(Transform* car, Vec3 offset);
    void OnExitCar();

    Ref<FollowPosition> _follow;
    Ref<Transform> _walker;
};

} // namespace turf
