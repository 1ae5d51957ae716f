/*
 * Turns the player's entry and exit into capture calls on the HoodBehaviour of the same object. A
 * saved capture clears _canCatch, after which an entry only raises OnHoodEntered.
 */
#include "game/territory/HoodCatchStart.h"

#include "game/player/PlayerMovement.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/physics/Collider.h"

namespace turf {

namespace {
bool isPlayer(Collider& collider) {
    return collider.gameObject().getComponent<PlayerMovement>() != nullptr;
}
} // namespace

void HoodCatchStart::onStart() {
    _hoodBehaviour = getComponent<HoodBehaviour>();
    if (HoodBehaviour* hood = _hoodBehaviour.get()) {
        hood->setEnabled(false);
        // Loading raises the capture events, so it must come after listeners have subscribed in
        // their onCreate.
        hood->LoadSavedHood();
    }
}

void HoodCatchStart::onTriggerEnter(Collider& other) {
    HoodBehaviour* hood = _hoodBehaviour.get();
    if (hood == nullptr || !isPlayer(other)) {
        return;
    }
    HoodBehaviour::OnHoodEntered.raise(hood);
    if (!_canCatch) {
        return;
    }
    hood->setEnabled(true);
    // After a capture made in this run _canCatch is still true; StartHoodCatch itself then returns
    // early.
    hood->StartHoodCatch();
}

void HoodCatchStart::onTriggerExit(Collider& other) {
    HoodBehaviour* hood = _hoodBehaviour.get();
    if (hood == nullptr) {
        return;
    }
    hood->setEnabled(false);
    if (isPlayer(other)) {
        hood->CancelCatch();
    }
}

void HoodCatchStart::OnHoodLoaded() {
    _canCatch = false;
    setEnabled(false);
}

} // namespace turf
