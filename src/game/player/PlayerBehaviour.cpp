/*
 * Publishes itself as the hub at creation, then listens to the death event of its object's
 * damagable and to the capture channel. Death disables the listed components; a capture's start
 * sets the fight flag, and its success or cancellation clears it. What onCreate subscribes,
 * onDestroy removes.
 */
#include "game/player/PlayerBehaviour.h"

#include "game/combat/IDamagable.h"
#include "game/core/HoodCaptureChannel.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace turf {

void PlayerBehaviour::onCreate() {
    Instance = this;
    _iDamagable = getComponent<IDamagable>();
    if (IDamagable* damagable = _iDamagable.get()) {
        damagable->OnDeath().add(this, &PlayerBehaviour::OnDeath);
    }
    HoodCaptureChannel::OnHoodCatchStarted.add(this, &PlayerBehaviour::OnHoodCatchStarted);
    HoodCaptureChannel::OnHoodCatched.add(this, &PlayerBehaviour::OnHoodCatched);
    HoodCaptureChannel::OnHoodCatchCanceled.add(this, &PlayerBehaviour::OnHoodCatchCanceled);
}

void PlayerBehaviour::onDestroy() {
    if (IDamagable* damagable = _iDamagable.get()) {
        damagable->OnDeath().remove(this, &PlayerBehaviour::OnDeath);
    }
    // These events belong to the channel, not to this object, so each subscription has to be taken
    // back here with the same method that was added.
    HoodCaptureChannel::OnHoodCatchStarted.remove(this, &PlayerBehaviour::OnHoodCatchStarted);
    HoodCaptureChannel::OnHoodCatched.remove(this, &PlayerBehaviour::OnHoodCatched);
    HoodCaptureChannel::OnHoodCatchCanceled.remove(this, &PlayerBehaviour::OnHoodCatchCanceled);
}

void PlayerBehaviour::ChangeComponentsState(bool state) {
    for (const Ref<Component>& c : components) {
        // References that no longer resolve are skipped, so one missing component does not stop
        // the rest from switching.
        if (Component* component = c.get()) {
            component->setEnabled(state);
        }
    }
}

void PlayerBehaviour::OnDeath() {
    ChangeComponentsState(false);
}
void PlayerBehaviour::OnHoodCatchStarted(HoodBehaviour*) {
    _isPlayerInFight = true;
}
void PlayerBehaviour::OnHoodCatched(HoodBehaviour*) {
    _isPlayerInFight = false;
}
void PlayerBehaviour::OnHoodCatchCanceled() {
    _isPlayerInFight = false;
}

} // namespace turf
