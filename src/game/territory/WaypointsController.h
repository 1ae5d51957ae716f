#pragma once

#include "platform/scene/Component.h"

namespace turf {

class HoodBehaviour;
class HoodsController;

// Hands the guidance marker to one uncaptured hood, picked at random when the scene
// starts, and hides it for good at the first capture of the scene (restored hoods
// count, so a city with stored captures never shows it). Sits on the registry object
// after the HoodsController, whose start builds the uncaptured list this one reads.
class WaypointsController : public Behaviour {
public:
    Ref<Transform> WaypointMarker; // a UI element placed in screen pixels
    Ref<Transform> mapTarget;      // optional: what the map shows over the guided-to hood

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void SetNewMarker();
    void OnHoodCatch(HoodBehaviour* hood);
    void ShowOnMap(const HoodBehaviour* hood); // null hides the map's target

    Ref<HoodsController> _hoodsController;
};

} // namespace turf
