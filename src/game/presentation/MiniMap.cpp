#include "game/presentation/MiniMap.h"

#include <cmath>

#include "game/core/CarBoardingChannel.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace turf {

void MiniMap::onCreate() {
    CarBoardingChannel::OnPlayerEnterCar.add(this, &MiniMap::OnEnterCar);
    CarBoardingChannel::OnPlayerExitCar.add(this, &MiniMap::OnExitCar);
}

void MiniMap::onDestroy() {
    CarBoardingChannel::OnPlayerEnterCar.remove(this, &MiniMap::OnEnterCar);
    CarBoardingChannel::OnPlayerExitCar.remove(this, &MiniMap::OnExitCar);
}

void MiniMap::OnEnterCar(Transform* car, Vec3 /*offset*/) {
    _ride = car;
}

void MiniMap::onUpdate() {
    Transform* origin = map3dParent.get();
    Transform* end = map3dEnd.get();
    if (origin == nullptr || end == nullptr) {
        return;
    }
    const Transform* mover = _ride ? _ride.get() : &transform();
    const Vec3 p = origin->inverseTransformPoint(mover->position());
    const Vec3 size = end->position() - origin->position();
    // World x and z become map x and y; the height never shows on the map.
    normalized = Divide(Vec3(p.x, p.z, p.z), Vec3(size.x, size.z, size.z));
    // The marker points up the map (world +z) at a heading of 0 and turns clockwise with
    // the player, as seen from above.
    const Vec3 forward = mover->forward();
    const float heading = std::atan2(forward.x, forward.z);
    const Quat turn = glm::angleAxis(-heading, Vec3(0.0f, 0.0f, 1.0f));
    Place(playerInFullMap.get(), fullMap2dEnd.get(), turn);
    Place(playerInMap.get(), map2dEnd.get(), turn);
}

void MiniMap::Place(RectTransform* marker, const RectTransform* end2d, const Quat& heading) const {
    if (marker == nullptr || end2d == nullptr) {
        return;
    }
    const Vec3 e = end2d->localPosition();
    marker->setLocalPosition(Multiply(Vec3(normalized.x, normalized.z, 0.0f), Vec3(e.x, e.y, 0.0f)));
    marker->transform().setLocalRotation(heading);
}

} // namespace turf
