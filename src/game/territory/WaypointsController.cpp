/*
 * Picks one uncaptured hood at start, gives its waypoint the shared marker and moves the map
 * target over it. The list of hoods comes from the HoodsController on the same object, looked up
 * in onCreate and read in onStart. The first OnHoodCatched event hides both the marker and the map
 * target.
 */
#include "game/territory/WaypointsController.h"

#include "game/territory/HoodBehaviour.h"
#include "game/territory/HoodsController.h"
#include "game/territory/Waypoint.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace turf {

void WaypointsController::onCreate() {
    _hoodsController = gameObject().getComponent<HoodsController>();
    HoodBehaviour::OnHoodCatched.add(this, &WaypointsController::OnHoodCatch);
}

void WaypointsController::onStart() {
    SetNewMarker();
}

void WaypointsController::onDestroy() {
    HoodBehaviour::OnHoodCatched.remove(this, &WaypointsController::OnHoodCatch);
}

void WaypointsController::SetNewMarker() {
    if (!_hoodsController || !_hoodsController->CanGetHood()) {
        ShowOnMap(nullptr);
        return;
    }
    const auto& hoods = _hoodsController->UnCatchedHoods();
    // The index must stay below the size: with three hoods it may be 0, 1 or 2.
    const int index = runtime().random().range(0, static_cast<int>(hoods.size()));
    const Ref<HoodBehaviour>& hood = hoods[static_cast<std::size_t>(index)];
    // If the picked hood has no waypoint, no other is tried and the map target stays as it was.
    if (hood && hood->GetWaypoint() != nullptr) {
        hood->GetWaypoint()->SetMarkerIcon(WaypointMarker.get());
        ShowOnMap(hood.get());
    }
}

void WaypointsController::ShowOnMap(const HoodBehaviour* hood) {
    Transform* target = mapTarget.get();
    if (target == nullptr) {
        return;
    }
    if (hood != nullptr) {
        const Vec3 at = hood->transform().position();
        // Only x and z follow the hood; the target keeps its own height.
        target->setPosition({at.x, target->position().y, at.z});
    }
    // A restored capture hid the guidance before the hood was picked; the map follows it.
    const bool guiding = !WaypointMarker || WaypointMarker->gameObject().activeSelf();
    // With no marker assigned, guiding is true, so the map target can work alone.
    target->gameObject().setActive(hood != nullptr && guiding);
}

void WaypointsController::OnHoodCatch(HoodBehaviour* /*hood*/) {
    // Whichever hood it was: the marker only guides to the scene's first capture.
    ShowOnMap(nullptr);
    if (WaypointMarker) {
        WaypointMarker->gameObject().setActive(false);
    }
}

} // namespace turf
