/*
 * Switches between two objects according to whether the hood on the same object is captured,
 * following its local capture event.
 */
#include "game/territory/HoodColours.h"

#include "game/territory/HoodBehaviour.h"
#include "platform/scene/GameObject.h"

namespace turf {

void HoodColours::onCreate() {
    _hood = getComponent<HoodBehaviour>();
    if (HoodBehaviour* hood = _hood.get()) {
        hood->OnHoodCatchedLocally.add(this, &HoodColours::OnCaptured);
        // The event tells only of later captures, so the present state is read here too.
        Show(hood->IsCatch());
    }
}

void HoodColours::onDestroy() {
    if (HoodBehaviour* hood = _hood.get()) {
        hood->OnHoodCatchedLocally.remove(this, &HoodColours::OnCaptured);
    }
}

void HoodColours::Show(bool captured) {
    if (GameObject* gang = gangColours.get()) {
        gang->setActive(!captured);
    }
    if (GameObject* crew = crewColours.get()) {
        crew->setActive(captured);
    }
}

} // namespace turf
