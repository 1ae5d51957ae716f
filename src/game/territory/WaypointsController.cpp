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
        return;
    }
    const auto& hoods = _hoodsController->UnCatchedHoods();
    const int index = runtime().random().range(0, static_cast<int>(hoods.size()));
    const Ref<HoodBehaviour>& hood = hoods[static_cast<std::size_t>(index)];
    if (hood && hood->GetWaypoint() != nullptr) {
        hood->GetWaypoint()->SetMarkerIcon(WaypointMarker.get());
    }
}

void WaypointsController::OnHoodCatch(HoodBehaviour* /*hood*/) {
    // Whichever hood it was: the marker only guides to the scene's first capture.
    if (WaypointMarker) {
        WaypointMarker->gameObject().setActive(false);
    }
}

} // namespace turf
