/*
 * Compares the distance to one car with a fixed reach each frame, and pauses that between
 * OnCarEnter and OnCarExit.
 */
#include "game/vehicles/PlayerCarDetector.h"

#include "game/vehicles/RavoltCarController.h"
#include "platform/scene/Transform.h"

namespace turf {

void PlayerCarDetector::onUpdate() {
    if (!_canDetect) {
        return;
    }
    const RavoltCarController* car = _car.get();
    const bool inReach =
        car != nullptr && glm::distance(transform().position(), car->transform().position()) < kReach;
    _carController = inReach ? _car : Ref<RavoltCarController>();
}

void PlayerCarDetector::OnCarEnter() {
    // Cleared here because onUpdate no longer refreshes it once detection is off.
    _carController = {};
    _canDetect = false;
}

} // namespace turf
