/*
 * Switches the target of a FollowPosition between car and player as boarding events arrive. The
 * original target is remembered once, at creation, before a car can replace it.
 */
#include "game/presentation/RideFollower.h"

#include "game/core/CarBoardingChannel.h"
#include "platform/render/FollowPosition.h"

namespace turf {

void RideFollower::onCreate() {
    _follow = getComponent<FollowPosition>();
    if (FollowPosition* follow = _follow.get()) {
        _walker = follow->target;
    }
    CarBoardingChannel::OnPlayerEnterCar.add(this, &RideFollower::OnEnterCar);
    CarBoardingChannel::OnPlayerExitCar.add(this, &RideFollower::OnExitCar);
}

// Mirrors the two add calls in onCreate, so the channel keeps no handler for a destroyed object.
void RideFollower::onDestroy() {
    CarBoardingChannel::OnPlayerEnterCar.remove(this, &RideFollower::OnEnterCar);
    CarBoardingChannel::OnPlayerExitCar.remove(this, &RideFollower::OnExitCar);
}

void RideFollower::OnEnterCar(Transform* car, Vec3 /*offset*/) {
    if (FollowPosition* follow = _follow.get(); follow != nullptr && car != nullptr) {
        follow->target = car;
    }
}

void RideFollower::OnExitCar() {
    if (FollowPosition* follow = _follow.get()) {
        follow->target = _walker;
    }
}

} // namespace turf
